// The engine's speed by ear: from the latest sound of a microphone near the exhaust, the
// crankshaft's speed, or "not sure" with the reason. A tracker follows the speed from block to
// block, so that no single block can make it jump; its stages (the front end, the cues, the
// decision) are in files of their own. Knows no toolkit, no browser and no audio device.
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

// The ranges the page offers: the whole one, and idle.
inline constexpr EngineSpeedRange kWholeRange{900, 12000};
inline constexpr EngineSpeedRange kIdleRange{900, 3000};

// Exhaust pulses per crankshaft revolution of the engines a rider may hold the phone to.
inline constexpr double kSingleTwoStroke = 1;
inline constexpr double kTwinTwoStroke = 2;
inline constexpr double kSingleFourStroke = 0.5;
inline constexpr double kFourCylinderFourStroke = 2;

// Why a reading is not sure.
enum class Doubt {
    kNone,
    kTooShort,       // the block holds too few revolutions of the range's slowest speed
    kTooQuiet,       // the sound is too quiet to read
    kClipped,        // the sound is clipped: the microphone is overdriven
    kNoPulses,       // no regular pulses: silence, noise alone, a steady tone
    kOutsideRange,   // regular pulses, but at a speed outside the range
    kTwoCandidates,  // two speeds in the range fit nearly as well (multiples of each other)
    kTwoEngines,     // two unrelated repeats: two engines (both speeds given)
    kSparkCut,       // pulses missing in a pattern: a spark cut or a limiter
    kSettling,       // a speed is heard, but the blocks before do not confirm it yet
    kUnsteady,       // the cues or the blocks disagree: the speed changes too fast, or the sound
                     // is not one engine's
};

struct Hearing {
    bool sure = false;
    Doubt doubt = Doubt::kNoPulses;
    // The crankshaft's speed in rpm when sure; the best candidate otherwise (0 when there is none).
    double rpm = 0;
    // With kTwoCandidates and kTwoEngines, the other speed.
    double other_rpm = 0;
    // The best repeat unrelated to the speed, beside its harmonics, in rpm, and how strongly
    // it stands out (noise's standard deviations): too faint alone to name a second engine.
    double beside_rpm = 0;
    double beside_score = 0;
    // How far off the speed may be, in rpm (one standard deviation); 0 when not sure.
    double uncertainty_rpm = 0;
    // How regular the pulses at that speed are, from 0 (not at all) to 1 (each revolution sounds
    // exactly as the one before).
    double clarity = 0;
    // The block's loudness: its RMS level in dB below full scale, and whether it reaches full
    // scale.
    double level_db = -120;
    bool clipped = false;
    // A steady tone that stands out beside the engine, in Hz (0 for none).
    double tone_hz = 0;
    // What the reading rests on: the periodicity of the pulses' loudness at each lag (1 where the
    // sound repeats exactly after that lag), for lags first_lag, first_lag + 1, … in samples of
    // periodicity_rate per second.
    std::vector<float> periodicity;
    std::size_t first_lag = 0;
    double periodicity_rate = 0;
};

// One block alone, with no blocks before it to confirm it: what the tracker rests on. Throws
// std::invalid_argument for a sample rate outside kLowestSampleRate..kHighestSampleRate, a range
// that is not lowest < highest within kLowestEngineSpeed..kHighestEngineSpeed, or pulses per
// revolution other than ½, 1 or 2. Samples that are not finite count as silence. With
// `expected_rpm` (the speed followed so far), a block too weak to be sure names that speed as its
// candidate where the sound still holds it.
Hearing HearEngineSpeed(std::span<const float> samples, double sample_rate, EngineSpeedRange range,
                        double pulses_per_revolution = kSingleTwoStroke, double expected_rpm = 0);

// The shortest block, in seconds, that HearEngineSpeed reads over the range (a shorter one is
// kTooShort).
double ShortestBlockSeconds(EngineSpeedRange range,
                            double pulses_per_revolution = kSingleTwoStroke);

}  // namespace otacky::sound
