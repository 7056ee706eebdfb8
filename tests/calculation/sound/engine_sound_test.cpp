// The generated engine sounds the reading is scored on are what they claim to be: the pulses fire
// at the crankshaft's speed times the pulses a revolution, the noise has its stated level over the
// whole band and its colour's slope, a second engine its stated loudness, and the capture chain's
// high-pass and clipping do what they say.
#include "support/engine_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "calculation/sound/fft.h"

namespace otacky::testing {
namespace {

double PowerDb(const std::vector<float>& values) {
    double power = 0;
    for (float value : values) power += static_cast<double>(value) * value;
    return 10 * std::log10(power / static_cast<double>(values.size()));
}

std::vector<float> Difference(const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = a[i] - b[i];
    return out;
}

// The power in a band, in dB, from the spectrum of all the values (a power of two of them).
double BandPowerDb(const std::vector<float>& values, double rate, double from, double to) {
    std::vector<std::complex<double>> spectrum(values.begin(), values.end());
    sound::Fourier(spectrum.size()).Transform(spectrum, false);
    double power = 0;
    const double bin = rate / static_cast<double>(spectrum.size());
    for (std::size_t k = 0; k < spectrum.size() / 2; ++k) {
        const double frequency = static_cast<double>(k) * bin;
        if (frequency >= from && frequency < to) power += std::norm(spectrum[k]);
    }
    return 10 * std::log10(power);
}

TEST(EngineSoundTest, PulsesFireAtTheSpeedTimesThePulsesARevolution) {
    const struct {
        const char* name;
        double rpm, pulses;
    } cases[] = {
        {"a single two-stroke at idle", 900, 1},  {"a single two-stroke at 12000 rpm", 12000, 1},
        {"a twin at 3000 rpm", 3000, 2},          {"a twin at 9000 rpm", 9000, 2},
        {"a four-stroke at 1200 rpm", 1200, 0.5}, {"a four-stroke at 7000 rpm", 7000, 0.5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EngineSound sound;
        sound.rpm = row.rpm;
        sound.pulses_per_revolution = row.pulses;
        sound.seconds = 3;
        const std::vector<double> times = PulseTimes(sound);
        ASSERT_GE(times.size(), 3u);
        const double pulse_hz =
            static_cast<double>(times.size() - 1) / (times.back() - times.front());
        EXPECT_NEAR(pulse_hz, row.rpm * row.pulses / 60, 1e-9 * pulse_hz);
        EXPECT_NEAR(MeanRpm(sound), row.rpm, 1e-9 * row.rpm);
        const SpeedInterval speeds = SpeedsBetween(sound, 1, 1.5);
        EXPECT_NEAR(speeds.lowest_rpm, row.rpm, 1e-9 * row.rpm);
        EXPECT_NEAR(speeds.highest_rpm, row.rpm, 1e-9 * row.rpm);
    }
}

TEST(EngineSoundTest, NoiseHasItsLevelOverTheWholeBandAndItsColour) {
    const struct {
        const char* name;
        NoiseColour colour;
        double octave_slope_db;  // of the power in octave bands, which doubles with white noise
    } cases[] = {
        {"white", NoiseColour::kWhite, 10 * std::log10(2.0)},
        {"pink", NoiseColour::kPink, 0},
        {"brown", NoiseColour::kBrown, 10 * std::log10(2.0) - 6.02},
    };
    for (const auto& row : cases) {
        for (const double snr_db : {3.0, 12.0}) {
            SCOPED_TRACE(::testing::Message() << row.name << " at " << snr_db << " dB");
            EngineSound sound;
            sound.sample_rate = 32768;
            sound.seconds = 1;
            sound.seed = 5;
            const std::vector<float> clean = MakeEngineSound(sound);
            sound.snr_db = snr_db;
            sound.noise_colour = row.colour;
            const std::vector<float> noise = Difference(MakeEngineSound(sound), clean);
            // Coloured noise is scaled to its level exactly; white noise is drawn at its level, so
            // that a sample's power varies by √(2/n) of itself: five times that is allowed.
            const double tolerance_db =
                row.colour == NoiseColour::kWhite
                    ? 10 * std::log10(1 + 5 * std::sqrt(2 / static_cast<double>(noise.size())))
                    : 0.01;
            EXPECT_NEAR(PowerDb(clean) - PowerDb(noise), snr_db, tolerance_db);
            // Octaves from 250 Hz to 8 kHz, well above the colours' corner at 20 Hz.
            const double low = BandPowerDb(noise, sound.sample_rate, 250, 500);
            const double high = BandPowerDb(noise, sound.sample_rate, 4000, 8000);
            EXPECT_NEAR((high - low) / 4, row.octave_slope_db, 0.5);
        }
    }
}

TEST(EngineSoundTest, ASecondEngineHasItsLoudness) {
    for (const double loudness_db : {-12.0, -3.0, 0.0, 6.0, 10.0}) {
        SCOPED_TRACE(::testing::Message() << loudness_db << " dB");
        EngineSound sound;
        sound.seconds = 1;
        const std::vector<float> first = MakeEngineSound(sound);
        OtherEngine other;
        other.rpm = 4321;
        other.loudness_db = loudness_db;
        sound.other_engine = other;
        const std::vector<float> second = Difference(MakeEngineSound(sound), first);
        EXPECT_NEAR(PowerDb(second) - PowerDb(first), loudness_db, 0.01);
    }
}

TEST(EngineSoundTest, TheHighPassTakesOutWhatIsBelowIt) {
    const struct {
        const char* name;
        double tone_hz, cutoff_hz, least_loss_db, most_loss_db;
    } cases[] = {
        // Second order: 12 dB an octave below the cutoff, 3 dB at it, nothing well above it.
        {"two octaves below", 50, 200, 22, 26},
        {"at the cutoff", 300, 300, 2.8, 3.2},
        {"three octaves above", 800, 100, 0, 0.05},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EngineSound sound;
        sound.engine = false;
        sound.seconds = 2;
        sound.tone = 1;
        sound.tone_hz = row.tone_hz;
        const std::vector<float> tone = MakeEngineSound(sound);
        sound.capture.high_pass_hz = row.cutoff_hz;
        std::vector<float> passed = MakeEngineSound(sound);
        // After the filter has settled.
        const std::vector<float> settled(passed.begin() + passed.size() / 2, passed.end());
        const double loss = PowerDb(tone) - PowerDb(settled);
        EXPECT_GE(loss, row.least_loss_db);
        EXPECT_LE(loss, row.most_loss_db);
    }
}

TEST(EngineSoundTest, ClippingFlattensThePeaksAtItsShareOfThePeak) {
    for (const double clip_at : {0.3, 0.5, 0.9}) {
        SCOPED_TRACE(::testing::Message() << "clipped at " << clip_at);
        EngineSound sound;
        sound.seconds = 1;
        sound.snr_db = 10;
        const std::vector<float> whole = MakeEngineSound(sound);
        sound.capture.clip_at = clip_at;
        const std::vector<float> clipped = MakeEngineSound(sound);
        const auto peak = [](const std::vector<float>& values) {
            float most = 0;
            for (float value : values) most = std::max(most, std::abs(value));
            return most;
        };
        const float whole_peak = peak(whole);
        EXPECT_NEAR(peak(clipped), clip_at * whole_peak, 1e-6 * whole_peak);
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (std::abs(whole[i]) <= clip_at * whole_peak * (1 - 1e-6)) {
                ASSERT_EQ(clipped[i], whole[i]) << "sample " << i;
            }
        }
    }
}

}  // namespace
}  // namespace otacky::testing
