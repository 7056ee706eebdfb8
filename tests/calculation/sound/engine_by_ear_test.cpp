// The reading by ear on generated engine sounds whose speed is known: one table of difficulties
// (noise, wind, hum, jitter, misfires, a muffler that makes a harmonic loudest, a weak pulse every
// other revolution, sample rates), the sounds it must not read (noise alone, a whistle, an engine
// outside the range, two speeds it cannot tell apart), a sweep of speeds at 6 dB, a blip of the
// throttle followed block by block, and the arguments it refuses.
#include "calculation/sound/engine_by_ear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine_sound.h"

namespace otacky::sound {
namespace {

using testing::EngineSound;
using testing::MakeEngineSound;
using testing::MeanRpm;

// Both ends belong to the range: the readings at 900 and at 12000 rpm below have to be sure.
constexpr EngineSpeedRange kWholeRange{900, 12000};
// Its top is half of 6000 and a third of 9000, which matters for the engines outside it: their
// sound also repeats every two or three revolutions, periods that fit this range.
constexpr EngineSpeedRange kIdle{900, 3000};

// Puts the whole reading into a failure message, as the number alone does not tell why it was
// doubted. The doubt is printed as its integer value.
std::string Described(const Hearing& hearing) {
    std::ostringstream text;
    text << (hearing.sure ? "sure" : "unsure") << " doubt " << static_cast<int>(hearing.doubt)
         << " rpm " << hearing.rpm << " other " << hearing.other_rpm << " clarity "
         << hearing.clarity;
    return text.str();
}

// Hands over the whole generated sound as a single block; only the throttle test cuts its sound
// into pieces.
Hearing Heard(const EngineSound& sound, EngineSpeedRange range) {
    const std::vector<float> samples = MakeEngineSound(sound);
    return HearEngineSpeed(samples, sound.sample_rate, range);
}

struct ReadCase {
    const char* name;
    EngineSound sound;
    // Rows that name no range are read over the whole one.
    EngineSpeedRange range = kWholeRange;
};

// `change` runs after the speed is set, so it sees the finished defaults and may alter any of
// them.
EngineSound With(double rpm, auto change) {
    EngineSound sound;
    sound.rpm = rpm;
    change(sound);
    return sound;
}

TEST(EngineByEarTest, ReadsTheMeanSpeedWithinOnePercent) {
    const auto same = [](EngineSound&) {};
    // The range can settle a case. With every other pulse at half loudness, 3300 rpm could also be
    // 1650; between 2300 and 4300 only 3300 fits, so the reading must be sure, while the same
    // sound over the whole range must be doubted in the next test.
    const ReadCase cases[] = {
        {"steady 3000 rpm, nothing around it", With(3000, same)},
        {"idle at 900 rpm", With(900, same)},
        {"idle at 1100 rpm in the idle range", With(1100, same), kIdle},
        {"12000 rpm", With(12000, same)},
        {"white noise at 6 dB", With(4500, [](EngineSound& s) { s.snr_db = 6; })},
        {"wind and rumble louder than the engine", With(2500,
                                                        [](EngineSound& s) {
                                                            s.rumble = 3;
                                                            s.snr_db = 20;
                                                        })},
        {"mains hum as loud as the engine", With(3300, [](EngineSound& s) { s.hum = 1; })},
        {"mains hum, and the engine at the hum's 3000 rpm", With(3000,
                                                                 [](EngineSound& s) {
                                                                     // 3000 rpm is 50 revolutions a second, the same rate
                                                                     // as the hum, so the two share their frequency and
                                                                     // the hum cannot simply be cut out without touching
                                                                     // the engine.
                                                                     s.hum = 0.5;
                                                                     s.jitter = 0.01;
                                                                 })},
        {"weak fundamental, loud second and third harmonic",
         With(6600, [](EngineSound& s) { s.harmonics = {0.05, 1, 0.8, 0.3, 0.2, 0.1}; })},
        {"weak fundamental, loud third harmonic, with noise",
         With(4200,
              [](EngineSound& s) {
                  // The third harmonic is twenty times as loud as the fundamental. Taking the
                  // loudest one for the engine would give 3 * 4200 = 12600 rpm.
                  s.harmonics = {0.05, 0.3, 1, 0.5, 0.3, 0.2};
                  s.snr_db = 10;
              })},
        {"a muffler that rings at the second harmonic",
         With(3600,
              [](EngineSound& s) {
                  // 3600 rpm is 60 revolutions a second, so its second harmonic falls on the 120
                  // given here. A reading that followed it would say 7200 rpm, which is inside the
                  // range and so would not be caught by it.
                  s.resonances = {{120, 12, 1}, {900, 3, 0.2}};
              })},
        {"every other pulse at half loudness, around the calculated speed",
         With(3300, [](EngineSound& s) { s.every_other_pulse = 0.5; }),
         {2300, 4300}},
        {"an 8 kHz microphone", With(7000, [](EngineSound& s) { s.sample_rate = 8000; })},
        {"44.1 kHz", With(5200,
                          [](EngineSound& s) {
                              // At this rate a revolution takes 44100 * 60 / 5200 = 508.8 samples,
                              // so the period does not fall on a whole sample.
                              s.sample_rate = 44100;
                              s.snr_db = 10;
                          })},
        {"96 kHz", With(9000, [](EngineSound& s) { s.sample_rate = 96000; })},
        {"a whistle beside the engine", With(3800,
                                             [](EngineSound& s) {
                                                 // The engine turns 63.3 times a second and 1700 is
                                                 // about 26.8 times that, so the whistle is not one
                                                 // of its harmonics.
                                                 s.tone = 1;
                                                 s.tone_hz = 1700;
                                             })},
        {"a second of sound", With(2700,
                                   [](EngineSound& s) {
                                       s.seconds = 1;
                                       s.snr_db = 6;
                                   })},
    };
    for (const ReadCase& row : cases) {
        SCOPED_TRACE(row.name);
        const Hearing hearing = Heard(row.sound, row.range);
        const double truth = MeanRpm(row.sound);
        // Ends the whole test at the first unsure row, as the rpm of an unsure reading is not
        // meant to be compared; the rows after it are then not run.
        ASSERT_TRUE(hearing.sure) << Described(hearing);
        // Held against the mean speed of the generated sound, not the speed asked for. One per
        // cent is 30 rpm at 3000 and 120 rpm at 12000.
        EXPECT_NEAR(hearing.rpm, truth, 0.01 * truth) << Described(hearing);
        EXPECT_GT(hearing.clarity, 0.4);
        EXPECT_LE(hearing.clarity, 1.0);
    }
}

// A sound that must not be read, with the one reason that has to be given for it.
struct DoubtCase {
    const char* name;
    EngineSound sound;
    EngineSpeedRange range;
    Doubt doubt;
};

TEST(EngineByEarTest, SaysNotSureRatherThanGiveAWrongSpeed) {
    // Starts from a sound with the engine switched off, so that what `change` adds is all there is
    // to hear.
    const auto around = [](auto change) {
        EngineSound sound;
        sound.engine = false;
        change(sound);
        return sound;
    };
    // The reason matters as much as the refusal. 6000 rpm in the idle range must not come out as
    // 3000, though the sound repeats at that period too. The short block holds only 0.15 * 15 =
    // 2.25 revolutions at 900 rpm.
    const DoubtCase cases[] = {
        {"silence", around([](EngineSound&) {}), kWholeRange, Doubt::kTooQuiet},
        {"noise alone", around([](EngineSound& s) { s.snr_db = 0; }), kWholeRange,
         Doubt::kNoPulses},
        {"wind alone", around([](EngineSound& s) {
             s.rumble = 1;
             s.snr_db = 20;
         }),
         kWholeRange, Doubt::kNoPulses},
        {"mains hum alone", around([](EngineSound& s) {
             s.hum = 1;
             s.snr_db = 30;
         }),
         kWholeRange, Doubt::kNoPulses},
        {"a whistle at 2 kHz", around([](EngineSound& s) {
             s.tone = 1;
             // A steady tone repeats after any whole number of its cycles: 40 cycles of 2000 Hz
             // last as long as a revolution at 3000 rpm. Periodicity alone therefore does not make
             // an engine.
             s.tone_hz = 2000;
             s.snr_db = 30;
         }),
         kWholeRange, Doubt::kNoPulses},
        {"a tone at 40 Hz", around([](EngineSound& s) {
             s.tone = 1;
             // 40 Hz is 2400 cycles a minute, well inside the range, so the range cannot rule this
             // tone out; it has to be doubted because a bare tone has no pulses.
             s.tone_hz = 40;
         }),
         kWholeRange, Doubt::kNoPulses},
        {"an engine at 6000 rpm, listened to in the idle range", With(6000, [](EngineSound&) {}),
         kIdle, Doubt::kOutsideRange},
        {"an engine at 9000 rpm, in the idle range, with noise",
         With(9000, [](EngineSound& s) { s.snr_db = 6; }), kIdle, Doubt::kOutsideRange},
        {"every other pulse at half loudness, in the whole range: 3300 or 1650?",
         With(3300, [](EngineSound& s) { s.every_other_pulse = 0.5; }), kWholeRange,
         Doubt::kTwoCandidates},
        {"every other pulse at a third, in the whole range: 3300 or 1650?",
         With(3300, [](EngineSound& s) { s.every_other_pulse = 0.3; }), kWholeRange,
         Doubt::kTwoCandidates},
        {"every other pulse at a third, loud and clean, at 10000 rpm: 10000 or 5000?",
         With(10000, [](EngineSound& s) { s.every_other_pulse = 0.35; }), kWholeRange,
         Doubt::kTwoCandidates},
        {"too short a block for idle", With(900, [](EngineSound& s) { s.seconds = 0.15; }),
         kWholeRange, Doubt::kTooShort},
    };
    for (const DoubtCase& row : cases) {
        SCOPED_TRACE(row.name);
        const Hearing hearing = Heard(row.sound, row.range);
        EXPECT_FALSE(hearing.sure) << Described(hearing);
        // Only the reason is checked; the rpm of an unsure reading is left open.
        EXPECT_EQ(hearing.doubt, row.doubt) << Described(hearing);
    }
}

TEST(EngineByEarTest, ReadsEverySpeedOfTheRangeAtSixDecibels) {
    int blocks = 0, sure = 0;
    // Steps of 13 per cent spread the speeds evenly by ratio: 22 of them, from 900 to about 11720
    // rpm, with three seeds each, make 66 blocks.
    for (double rpm = 900; rpm <= 12000; rpm *= 1.13) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            EngineSound sound;
            sound.rpm = rpm;
            sound.snr_db = 6;
            sound.jitter = 0.01;
            sound.misfires = 0.03;
            sound.seed = seed;
            SCOPED_TRACE(::testing::Message() << rpm << " rpm, seed " << seed);
            const Hearing hearing = Heard(sound, kWholeRange);
            const double truth = MeanRpm(sound);
            ++blocks;
            // An unsure block counts in `blocks` but not in `sure`, so it lowers the share without
            // failing by itself.
            if (!hearing.sure) continue;
            ++sure;
            EXPECT_NEAR(hearing.rpm, truth, 0.01 * truth) << Described(hearing);
        }
    }
    // One block alone, with no blocks around it to confirm it, may be unsure; it is never wrong.
    EXPECT_GE(sure, 0.85 * blocks);
}

// With more jitter than an engine on a stand has, a block may be unsure, but a sure one is right.
TEST(EngineByEarTest, IsRightWhenSureOfARoughEngine) {
    const ReadCase cases[] = {
        {"jitter of 3 % and a misfire in twenty", With(5000,
                                                       [](EngineSound& s) {
                                                           s.jitter = 0.03;
                                                           s.misfires = 0.05;
                                                       })},
        {"every other pulse at half loudness, at idle, with noise", With(1500,
                                                                         [](EngineSound& s) {
                                                                             // Half of 1500 is 750 rpm, below the range, so the
                                                                             // slower reading of the uneven pulses is not open
                                                                             // here.
                                                                             s.every_other_pulse =
                                                                                 0.5;
                                                                             s.snr_db = 10;
                                                                         })},
        {"four-stroking (every other pulse at a third) around the calculated speed",
         With(3300, [](EngineSound& s) { s.every_other_pulse = 0.3; }),
         {2300, 4300}},
        {"one misfire in five at idle", With(1200,
                                             [](EngineSound& s) {
                                                 s.misfires = 0.2;
                                                 s.jitter = 0.02;
                                             })},
    };
    // Each case is heard with four seeds, as the places of the jitter and misfires are random and
    // one lucky draw would prove little.
    for (const ReadCase& row : cases) {
        for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(::testing::Message() << row.name << ", seed " << seed);
            EngineSound sound = row.sound;
            sound.seed = seed;
            const Hearing hearing = Heard(sound, row.range);
            if (hearing.sure) {
                // Never more than 3 % off: ten revolutions, jittered and some missing, leave a
                // block's own rate a per cent or two from their mean.
                EXPECT_NEAR(hearing.rpm, MeanRpm(sound), 0.03 * sound.rpm) << Described(hearing);
            } else {
                // An unsure reading is accepted, but it has to give a reason.
                EXPECT_NE(hearing.doubt, Doubt::kNone);
            }
        }
    }
}

// Half-second blocks every tenth of a second, as the page reads them, over a blip from 3000 to
// 7000 rpm in a fifth of a second and back: every sure reading lies between the slowest and the
// fastest speed of its block (no octave jumps), and half a second after the speed settles the
// reading is within 1 % of it.
TEST(EngineByEarTest, FollowsABlipOfTheThrottleWithoutOctaveJumps) {
    EngineSound sound;
    sound.seconds = 3;
    sound.rpm = 3000;
    sound.end_rpm = 7000;
    // The speed begins to change 1 s into the sound and has reached its new value at 1.2 s; the
    // check of the settled blocks below relies on that second time.
    sound.ramp_from = 1;
    sound.ramp_to = 1.2;
    sound.snr_db = 10;
    sound.jitter = 0.02;
    const std::vector<float> samples = MakeEngineSound(sound);
    const auto block = static_cast<std::size_t>(0.5 * sound.sample_rate);
    const auto hop = static_cast<std::size_t>(0.1 * sound.sample_rate);
    int sure = 0, settled = 0;
    // Blocks start a tenth of a second apart and so share four fifths of their samples with the
    // next. The condition drops a last block that would run past the end; 3 s of sound give 26
    // blocks.
    for (std::size_t start = 0; start + block <= samples.size(); start += hop) {
        const double from = static_cast<double>(start) / sound.sample_rate;
        const double to = from + 0.5;
        SCOPED_TRACE(::testing::Message() << "block " << from << " to " << to << " s");
        const Hearing hearing = HearEngineSpeed(std::span(samples).subspan(start, block),
                                                sound.sample_rate, kWholeRange);
        // The speeds at the two ends serve as the block's bounds. Before the change both are 3000
        // rpm, so with the 3 per cent margin a sure reading must lie between 2910 and 3090, and an
        // octave off, 1500 or 6000, fails.
        const double slowest = std::min(testing::SpeedAt(sound, from), testing::SpeedAt(sound, to));
        const double fastest = std::max(testing::SpeedAt(sound, from), testing::SpeedAt(sound, to));
        if (hearing.sure) {
            ++sure;
            EXPECT_GE(hearing.rpm, 0.97 * slowest) << Described(hearing);
            EXPECT_LE(hearing.rpm, 1.03 * fastest) << Described(hearing);
        }
        // Only blocks that start after the change and within half a second of it count, at most
        // six of them. None holds a piece of the change, so they can be held to the narrow
        // tolerance of 70 rpm.
        if (from >= sound.ramp_to && from <= sound.ramp_to + 0.5 && to <= sound.seconds) {
            settled += hearing.sure;
            if (hearing.sure) {
                EXPECT_NEAR(hearing.rpm, MeanRpm(sound, from, to), 0.01 * 7000)
                    << Described(hearing);
            }
        }
    }
    // Keeps the checks above from passing unused: at least 16 blocks in all must be sure, and at
    // least 4 of the settled ones.
    EXPECT_GT(sure, 15);
    EXPECT_GE(settled, 4);
}

TEST(EngineByEarTest, ShowsWhatTheReadingRestsOn) {
    EngineSound sound;
    sound.rpm = 4800;
    const Hearing hearing = Heard(sound, kWholeRange);
    ASSERT_TRUE(hearing.sure);
    // The periodicity peaks at the found period.
    const double period = hearing.periodicity_rate * 60 / hearing.rpm;
    // `period` is the length of a revolution in steps of the periodicity curve: at a rate of 8000
    // a second, 4800 rpm would be 8000 * 60 / 4800 = 100 steps. The curve starts at first_lag, not
    // at 0, so that is taken off to get the index.
    const auto at = static_cast<std::size_t>(std::lround(period)) - hearing.first_lag;
    ASSERT_LT(at + 1, hearing.periodicity.size());
    EXPECT_NEAR(hearing.periodicity[at], hearing.clarity, 0.1);
    // Midway between the start of the curve and the peak the value has to be low; a curve that was
    // high throughout would also pass the check above, but would show no period.
    EXPECT_LT(hearing.periodicity[at / 2], 0.3);
}

// The rates lie just outside 8000 and 96000, both of which are read above. NAN has its own rows
// because every ordering comparison with it is false, so a check for too low or too high alone
// would let it through. A range whose ends are equal is refused as well.
TEST(EngineByEarTest, RefusesASampleRateOrARangeItCannotRead) {
    const std::vector<float> samples(48000, 0.0f);
    EXPECT_THROW(HearEngineSpeed(samples, 7999, kWholeRange), std::invalid_argument);
    EXPECT_THROW(HearEngineSpeed(samples, 96001, kWholeRange), std::invalid_argument);
    EXPECT_THROW(HearEngineSpeed(samples, NAN, kWholeRange), std::invalid_argument);
    EXPECT_THROW(HearEngineSpeed(samples, 48000, {3000, 3000}), std::invalid_argument);
    EXPECT_THROW(HearEngineSpeed(samples, 48000, {100, 3000}), std::invalid_argument);
    EXPECT_THROW(HearEngineSpeed(samples, 48000, {900, 20000}), std::invalid_argument);
    EXPECT_THROW(HearEngineSpeed(samples, 48000, {NAN, 3000}), std::invalid_argument);
}

TEST(EngineByEarTest, SamplesThatAreNotFiniteCountAsSilence) {
    EngineSound sound;
    sound.rpm = 3000;
    std::vector<float> samples = MakeEngineSound(sound);
    // A single NaN spreads through every sum it enters, so these scattered samples would spoil the
    // whole reading if they were not replaced.
    for (std::size_t i = 0; i < samples.size(); i += 997) samples[i] = NAN;
    // Index 5 is no multiple of 997, so the infinity does not overwrite one of the NaNs and both
    // kinds are present.
    samples[5] = INFINITY;
    const Hearing hearing = HearEngineSpeed(samples, sound.sample_rate, kWholeRange);
    ASSERT_TRUE(hearing.sure) << Described(hearing);
    EXPECT_NEAR(hearing.rpm, MeanRpm(sound), 0.01 * 3000);
}

}  // namespace
}  // namespace otacky::sound

namespace otacky::sound {
namespace {

// The level meter's figures: the RMS level below full scale, and clipping as flat tops at the
// peak (a loud clean peak is no clipping).
TEST(EngineByEarTest, SaysHowLoudTheSoundIsAndWhetherItClipped) {
    struct Row {
        const char* name;
        double amplitude;
        double clip_at;  // the microphone's full scale meets the wave here (no clipping: above)
        // For a sine of amplitude A this is 20 * log10(A / √2): 0.5 gives -9.0 and 1.0 gives -3.0.
        // The clipped tone is flat for two thirds of the time, which lifts its mean square to
        // 0.78, or -1.1 dB.
        double level_db;
        bool clipped;
    };
    const Row rows[] = {
        {"a quiet tone", 0.01, 2, -43.0, false},
        {"a tone at half scale", 0.5, 2, -9.0, false},
        {"a tone that just reaches full scale", 1.0, 2, -3.0, false},
        {"a tone clipped at half its height (nearly square)", 1.0, 0.5, -1.1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Half a second at 48 kHz, which holds 220 whole cycles of 440 Hz, so no part cycle shifts
        // the level.
        std::vector<float> samples(24000);
        for (std::size_t n = 0; n < samples.size(); ++n) {
            const double value =
                row.amplitude * std::sin(2 * 3.141592653589793 * 440 * n / 48000.0);
            // Cuts the wave at clip_at and scales what is left back to full scale. With 0.5 the
            // flat tops end up at exactly 1; with 2 nothing is cut and the division is by 1, so
            // the amplitude stays as given.
            samples[n] = static_cast<float>(std::clamp(value, -row.clip_at, row.clip_at) /
                                            std::min(1.0, row.clip_at));
        }
        const Hearing hearing = HearEngineSpeed(samples, 48000, kWholeRange);
        EXPECT_NEAR(hearing.level_db, row.level_db, 0.3);
        // The third row reaches full scale as well but only touches it at its peaks, so a test of
        // the peak height alone would get it wrong.
        EXPECT_EQ(hearing.clipped, row.clipped);
        // The level and clipping figures have to be filled in even when no speed is read, as for
        // these bare tones.
        EXPECT_FALSE(hearing.sure);
    }
}

}  // namespace
}  // namespace otacky::sound
