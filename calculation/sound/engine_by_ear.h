// The engine's speed by ear: from a block of sound (mono samples from a microphone near the
// exhaust) and the range of speeds to look in, the speed of a single-cylinder two-stroke, which
// gives one exhaust pulse per revolution, or "not sure" with the reason. Knows no toolkit, no
// browser and no audio device; nothing here keeps state between blocks.
//
// Double precision, not Extended: the samples themselves carry 24 bits at best and the answer
// needs 1 %, so the 53 bits of a double leave the rounding of every transform far below the
// noise of any microphone, and the module runs it in the browser's own arithmetic.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace otacky::sound {

// The sample rates a block may have, in Hz.
inline constexpr double kLowestSampleRate = 8000;
inline constexpr double kHighestSampleRate = 96000;
// The engine speeds a range may span, in rpm.
inline constexpr double kLowestEngineSpeed = 300;
inline constexpr double kHighestEngineSpeed = 15000;

struct EngineSpeedRange {
    double lowest_rpm;
    double highest_rpm;
};

// Why a reading is not sure.
enum class Doubt {
    kNone,
    kTooShort,       // the block holds too few revolutions of the range's slowest speed
    kNoPulses,       // no regular pulses: silence, noise alone, a steady tone
    kOutsideRange,   // regular pulses, but faster than the range
    kTwoCandidates,  // two speeds in the range fit nearly as well (a half or a third of each other)
};

struct Hearing {
    bool sure = false;
    Doubt doubt = Doubt::kNoPulses;
    // The speed in rpm when sure; the best candidate found otherwise (0 when there is none).
    double rpm = 0;
    // With kTwoCandidates, the other speed.
    double other_rpm = 0;
    // How regular the pulses at that speed are, from 0 (not at all) to 1 (each revolution sounds
    // exactly as the one before).
    double clarity = 0;
    // What the reading rests on: the periodicity of the pulses' loudness at each lag (1 where the
    // sound repeats exactly after that lag), for lags first_lag, first_lag + 1, … in samples of
    // periodicity_rate per second.
    std::vector<float> periodicity;
    std::size_t first_lag = 0;
    double periodicity_rate = 0;
};

// Throws std::invalid_argument for a sample rate outside kLowestSampleRate..kHighestSampleRate or
// a range that is not lowest < highest within kLowestEngineSpeed..kHighestEngineSpeed. Samples
// that are not finite count as silence.
Hearing HearEngineSpeed(std::span<const float> samples, double sample_rate, EngineSpeedRange range);

// The shortest block, in seconds, that HearEngineSpeed reads over the range (a shorter one is
// kTooShort).
double ShortestBlockSeconds(EngineSpeedRange range);

}  // namespace otacky::sound
