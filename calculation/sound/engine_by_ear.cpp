// One block read alone (see engine_by_ear.h): the front end, the two spectra the combs read (the
// sound's own, where a muffler that rings low or long still shows the pulse rate's harmonics, and
// its band envelope's, where pulses ringing a high resonance show them even when jitter blurs the
// sound's own high harmonics), the decision, and the periodicity the page draws.
#include "calculation/sound/engine_by_ear.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "calculation/sound/decision.h"
#include "calculation/sound/envelope.h"
#include "calculation/sound/front_end.h"
#include "calculation/sound/periodicity.h"
#include "calculation/sound/spectrum.h"

namespace otacky::sound {
namespace {

// Pulses of the range's slowest rate a block must hold.
constexpr double kShortestPulses = 3;
// The band the envelope is taken of: above rumble and the lowest hum, below what an 8 kHz
// microphone gives.
constexpr double kEnvelopeLow = 150;
constexpr double kEnvelopeHigh = 4000;
// The tops of the two spectra the combs read.
constexpr double kSoundTop = 4000;
constexpr double kEnvelopeTop = 1500;
// A block quieter than this holds nothing to read (a 16-bit microphone's floor is -96 dB).
constexpr double kQuietestDb = -90;

void CheckArguments(double sample_rate, EngineSpeedRange range, double pulses_per_revolution) {
    if (!(sample_rate >= kLowestSampleRate && sample_rate <= kHighestSampleRate)) {
        throw std::invalid_argument("the sample rate must be from 8 to 96 kHz");
    }
    if (!(range.lowest_rpm >= kLowestEngineSpeed && range.highest_rpm <= kHighestEngineSpeed &&
          range.lowest_rpm < range.highest_rpm)) {
        throw std::invalid_argument("the range must be lowest < highest within 300 to 15000 rpm");
    }
    if (pulses_per_revolution != kSingleTwoStroke && pulses_per_revolution != kTwinTwoStroke &&
        pulses_per_revolution != kSingleFourStroke) {
        throw std::invalid_argument("the pulses per revolution must be 1/2, 1 or 2");
    }
}

// The periodicity the page draws, from a third of the fastest pulse period to two of the slowest,
// and how regular the pulses are at the rate found.
void AddPeriodicity(Hearing& hearing, const Envelope& envelope, PulseRange range, double pulse_hz) {
    const PeriodicityCurve curve =
        PeriodicityOf(envelope, 0.5 * range.lowest_hz, 2 / range.lowest_hz);
    const double shortest = curve.rate / range.highest_hz;
    const auto first_lag = std::max<std::size_t>(2, static_cast<std::size_t>(shortest / 3));
    if (curve.values.size() <= first_lag) return;
    hearing.periodicity.assign(curve.values.begin() + static_cast<std::ptrdiff_t>(first_lag),
                               curve.values.end());
    hearing.first_lag = first_lag;
    hearing.periodicity_rate = curve.rate;
    if (pulse_hz > 0) {
        hearing.clarity = std::clamp(PeriodicityNear(curve, curve.rate / pulse_hz), 0.0, 1.0);
    }
}

}  // namespace

double ShortestBlockSeconds(EngineSpeedRange range, double pulses_per_revolution) {
    return kShortestPulses * 60.0 / (range.lowest_rpm * pulses_per_revolution);
}

Hearing HearEngineSpeed(std::span<const float> samples, double sample_rate, EngineSpeedRange range,
                        double pulses_per_revolution, double expected_rpm) {
    CheckArguments(sample_rate, range, pulses_per_revolution);
    Hearing hearing;
    if (static_cast<double>(samples.size()) <
        ShortestBlockSeconds(range, pulses_per_revolution) * sample_rate) {
        hearing.doubt = Doubt::kTooShort;
        return hearing;
    }
    const Block block = PrepareBlock(samples, sample_rate);
    hearing.level_db = block.level_db;
    hearing.clipped = block.clipped;
    if (block.level_db < kQuietestDb) {
        hearing.doubt = Doubt::kTooQuiet;
        return hearing;
    }
    const PulseRange pulses{range.lowest_rpm * pulses_per_revolution / 60,
                            range.highest_rpm * pulses_per_revolution / 60};
    const Envelope envelope = BandEnvelope(block, kEnvelopeLow, kEnvelopeHigh);
    const BlockDecision decision = Decide(Prominence(block.signal, block.rate, kSoundTop),
                                          Prominence(envelope.values, envelope.rate, kEnvelopeTop),
                                          pulses, expected_rpm * pulses_per_revolution / 60);
    hearing.sure = decision.sure;
    hearing.doubt = decision.doubt;
    if (!decision.sure && block.clipped && decision.doubt == Doubt::kNoPulses) {
        hearing.doubt = Doubt::kClipped;
    }
    hearing.rpm = decision.pulse_hz * 60 / pulses_per_revolution;
    hearing.other_rpm = decision.other_hz * 60 / pulses_per_revolution;
    hearing.beside_rpm = decision.beside_hz * 60 / pulses_per_revolution;
    hearing.beside_score = decision.beside_score;
    AddPeriodicity(hearing, envelope, pulses, decision.pulse_hz);
    return hearing;
}

}  // namespace otacky::sound
