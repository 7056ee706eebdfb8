// The tracker over blocks read as the page reads them (half a second every tenth of a second):
// an engine beside a louder one whose comb stands out too little in any one block to name a
// second engine, but stands at the same speed block after block. The tracker must not follow the
// louder engine as sure: the rider holds the phone to his own.
#include "calculation/sound/tracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "support/engine_sound.h"

namespace otacky::sound {
namespace {

using testing::EngineSound;
using testing::MakeEngineSound;
using testing::OtherEngine;

// The readings of `sound` as the page takes them: the latest half second every tenth of one.
std::vector<Hearing> Followed(const EngineSound& sound) {
    const std::vector<float> samples = MakeEngineSound(sound);
    EngineSpeedTracker tracker(kWholeRange, sound.pulses_per_revolution);
    const auto given =
        static_cast<std::size_t>(std::ceil(tracker.BlockSeconds() * sound.sample_rate));
    const auto step = static_cast<std::size_t>(0.1 * sound.sample_rate);
    std::vector<Hearing> readings;
    for (std::size_t end = given; end <= samples.size(); end += step) {
        readings.push_back(tracker.Hear(std::span<const float>(samples).subspan(end - given, given),
                                        sound.sample_rate,
                                        static_cast<double>(end) / sound.sample_rate));
    }
    return readings;
}

struct BesideCase {
    const char* name;
    double rpm;
    double other_rpm;
    double other_louder_db;
    double snr_db;
};

TEST(EngineSpeedTrackerTest, IsNeverSureOfTheLouderOfTwoEngines) {
    const BesideCase cases[] = {
        {"an idle beside a faster, louder engine", 1500, 2400, 5, 18},
        {"a fast engine beside an idling, louder one", 5000, 1300, 7, 18},
        {"two near speeds, the other louder", 2400, 2200, 6, 18},
        // Its comb too faint in every block alone to name a second engine.
        {"a fast engine beside a faster, louder one, in noise", 7000, 9500, 6, 10},
    };
    for (const BesideCase& row : cases) {
        for (const std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(::testing::Message() << row.name << ", seed " << seed);
            EngineSound sound;
            sound.rpm = row.rpm;
            sound.seconds = 3;
            sound.snr_db = row.snr_db;
            sound.noise_colour = testing::NoiseColour::kPink;
            sound.seed = seed;
            OtherEngine other;
            other.rpm = row.other_rpm;
            other.loudness_db = row.other_louder_db;
            sound.other_engine = other;
            int sure_of_the_other = 0;
            for (const Hearing& hearing : Followed(sound)) {
                if (hearing.sure && std::abs(hearing.rpm - row.other_rpm) < 0.03 * row.other_rpm) {
                    ++sure_of_the_other;
                }
                if (hearing.sure) {
                    EXPECT_NEAR(hearing.rpm, row.rpm, 0.03 * row.rpm);
                }
            }
            EXPECT_EQ(sure_of_the_other, 0);
        }
    }
}

}  // namespace
}  // namespace otacky::sound

namespace otacky::sound {
namespace {

// The other way round: one clean engine, whose own lines leak a little beside them, is never
// taken for two, at idle as at full speed.
TEST(EngineSpeedTrackerTest, TakesOneCleanEngineForOne) {
    for (const double rpm : {1200.0, 2500.0, 4500.0, 9000.0}) {
        SCOPED_TRACE(::testing::Message() << rpm << " rpm");
        EngineSound sound;
        sound.rpm = rpm;
        sound.seconds = 2;
        sound.snr_db = 30;  // a quiet garage
        const std::vector<Hearing> readings = Followed(sound);
        int sure = 0;
        for (const Hearing& hearing : readings) {
            EXPECT_NE(hearing.doubt, Doubt::kTwoEngines);
            sure += hearing.sure ? 1 : 0;
        }
        EXPECT_GE(sure, static_cast<int>(readings.size()) - 2);
    }
}

}  // namespace
}  // namespace otacky::sound
