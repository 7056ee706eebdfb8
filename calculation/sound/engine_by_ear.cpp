// The engine's speed by ear (see engine_by_ear.h). Each exhaust pulse rings the exhaust and the
// muffler: the sound's loudness (its envelope) rises once a revolution, whatever the pitch the
// ringing has. So the speed is read from how the envelope repeats, not from the loudest tone: a
// muffler that makes the second or third harmonic loudest still rings once a revolution, and a
// whistle, mains hum or a steady tone has an envelope that does not repeat at all.
//
//   1. Down to a rate of 8 to 16 kHz, through a low-pass filter.
//   2. The envelope of the band where the pulses ring (150 Hz to 4 kHz, without rumble and wind
//      below it), with the mains' 50 Hz harmonics taken out, as the magnitude of the analytic
//      signal; averaged down to about 4 kHz.
//   3. Its periodicity at each lag: the normalized square difference function, 1 where the
//      envelope repeats exactly after the lag.
//   4. The best repeat in the range; then its halves and thirds, since a weak pulse every other
//      revolution makes two revolutions repeat better than one: a half that repeats nearly as
//      well is the speed, one that repeats only somewhat is a doubt.
#include "calculation/sound/engine_by_ear.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "calculation/sound/fft.h"

namespace otacky::sound {
namespace {

using Complex = std::complex<double>;

constexpr double kLowestAnalysisRate = 8000;
constexpr double kEnvelopeRate = 4000;
constexpr double kBandLow = 150;
constexpr double kBandHigh = 4000;
constexpr double kMains = 50;
constexpr double kMainsHalfWidth = 4;
// The taper's least gain where the envelope is still read.
constexpr double kLeastGain = 0.5;
// Hum's harmonics are taken out up to here: above it they are weak.
constexpr double kMainsTop = 300;
// Revolutions of the range's slowest speed a block must hold.
constexpr double kShortestRevolutions = 3;
// A repeat at least this good can be a reading.
constexpr double kLeastClarity = 0.45;
// A half (or third) of the best repeat that repeats this well relative to it is the speed; one
// between kDoubtful and kFaster leaves two candidates.
constexpr double kFaster = 0.45;
constexpr double kDoubtful = 0.15;
// Where the lobe around lag 0 ends.
constexpr double kLobeEnd = 0.25;
// Envelope changes smaller than this share of its mean are no pulses (a steady tone, silence).
constexpr double kLeastModulation = 0.02;

// A second-order low-pass section (the audio cookbook's), run in direct form I.
class LowPass {
  public:
    LowPass(double cutoff, double rate, double q) {
        const double omega = 2 * std::numbers::pi * cutoff / rate;
        const double alpha = std::sin(omega) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = (1 - std::cos(omega)) / 2 / a0;
        b1_ = 2 * b0_;
        a1_ = -2 * std::cos(omega) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double Run(double x) {
        const double y = b0_ * (x + 2 * x1_ + x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b1_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double MeanOf(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    return sum / static_cast<double>(values.size());
}

double Finite(float sample) {
    return std::isfinite(sample) ? sample : 0.0;
}

// Every `factor`-th sample after a fourth-order Butterworth low-pass below the new Nyquist rate.
std::vector<double> Decimated(std::span<const float> samples, double rate, std::size_t factor) {
    std::vector<double> out;
    out.reserve(samples.size() / factor + 1);
    if (factor == 1) {
        for (float sample : samples) out.push_back(Finite(sample));
        return out;
    }
    const double cutoff = 0.4 * rate / static_cast<double>(factor);
    LowPass first(cutoff, rate, 0.5412), second(cutoff, rate, 1.3066);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double filtered = second.Run(first.Run(Finite(samples[i])));
        if (i % factor == 0) out.push_back(filtered);
    }
    return out;
}

// Rises from 0 at `from` to 1 at `to` as half a cosine.
double Ramp(double x, double from, double to) {
    if (x <= from) return 0;
    if (x >= to) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * (x - from) / (to - from));
}

// How much of each frequency the envelope is taken from: the band the pulses ring in, with soft
// edges (a sharp edge would ring for many milliseconds after each pulse and blur one revolution
// into the next), and narrow notches at the mains' harmonics up to kMainsTop, always the same:
// they take little of an engine's sound away. (Taking out only the lines that stand out would take
// out an engine's own harmonics where they fall on the mains', and that comb would echo each
// pulse.)
double BandGain(double frequency, double band_high) {
    double gain = Ramp(frequency, kBandLow * 2 / 3, kBandLow * 4 / 3) *
                  (1 - Ramp(frequency, 0.75 * band_high, band_high));
    const double harmonic = std::round(frequency / kMains) * kMains;
    if (harmonic > 0 && harmonic <= kMainsTop) {
        gain *= Ramp(std::abs(frequency - harmonic), kMainsHalfWidth, 2 * kMainsHalfWidth);
    }
    return gain;
}

// The magnitude of the analytic signal of the band the pulses ring in.
std::vector<double> BandEnvelope(const std::vector<double>& signal, double rate) {
    const std::size_t size = signal.size();
    const double mean = MeanOf(signal);
    // Ends tapered (half the block in all: a Tukey window) so that the block's edges do not ring
    // and a hum's line stays narrow enough to take out.
    const std::size_t taper = std::max<std::size_t>(1, size / 4);
    std::vector<double> gains(size);
    const Fourier fourier(PowerOfTwoAtLeast(size));
    std::vector<Complex> spectrum(fourier.size());
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t from_edge = std::min(i, size - 1 - i);
        gains[i] = from_edge >= taper
                       ? 1.0
                       : 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(from_edge) /
                                              static_cast<double>(taper));
        spectrum[i] = (signal[i] - mean) * gains[i];
    }
    fourier.Transform(spectrum, false);
    const std::size_t bins = spectrum.size();
    const double band_high = std::min(kBandHigh, 0.4 * rate);
    for (std::size_t k = 0; k < bins; ++k) {
        const double frequency = static_cast<double>(k) * rate / static_cast<double>(bins);
        spectrum[k] = k < bins / 2 ? 2.0 * BandGain(frequency, band_high) * spectrum[k] : Complex{};
    }
    fourier.Transform(spectrum, true);
    // The taper divided out again, so that a steady sound has a steady envelope; the ends, where
    // the taper is near zero, are left out.
    std::vector<double> envelope;
    for (std::size_t i = 0; i < size; ++i) {
        if (gains[i] >= kLeastGain) envelope.push_back(std::abs(spectrum[i]) / gains[i]);
    }
    return envelope;
}

// Means of `factor` samples each.
std::vector<double> Averaged(const std::vector<double>& values, std::size_t factor) {
    std::vector<double> out(values.size() / factor);
    for (std::size_t j = 0; j < out.size(); ++j) {
        double sum = 0;
        for (std::size_t i = 0; i < factor; ++i) sum += values[j * factor + i];
        out[j] = sum / static_cast<double>(factor);
    }
    return out;
}

// The envelope without its mean and without changes slower than `slowest` Hz (the loudness
// drifting as the throttle or the microphone moves).
// `fourier` is of a size at least twice the envelope's.
std::vector<double> HighPassed(const std::vector<double>& envelope, double rate, double slowest,
                               const Fourier& fourier) {
    const std::size_t size = envelope.size();
    const double mean = MeanOf(envelope);
    std::vector<Complex> spectrum(fourier.size());
    for (std::size_t i = 0; i < size; ++i) spectrum[i] = envelope[i] - mean;
    fourier.Transform(spectrum, false);
    const std::size_t bins = spectrum.size();
    for (std::size_t k = 0; k < bins; ++k) {
        const std::size_t from_zero = std::min(k, bins - k);
        if (static_cast<double>(from_zero) * rate / static_cast<double>(bins) < slowest) {
            spectrum[k] = {};
        }
    }
    fourier.Transform(spectrum, true);
    std::vector<double> out(size);
    for (std::size_t i = 0; i < size; ++i) out[i] = spectrum[i].real();
    return out;
}

// The normalized square difference function of `values` for lags 0..last: 2·r(τ)/m(τ), with r the
// autocorrelation over the overlap and m the energy of both overlapping parts. `fourier` is of a
// size at least twice the values'.
std::vector<double> Periodicity(const std::vector<double>& values, std::size_t last,
                                const Fourier& fourier) {
    const std::size_t size = values.size();
    std::vector<Complex> spectrum(fourier.size());
    for (std::size_t i = 0; i < size; ++i) spectrum[i] = values[i];
    fourier.Transform(spectrum, false);
    for (auto& bin : spectrum) bin = std::norm(bin);
    fourier.Transform(spectrum, true);
    double energy = 0;
    for (double value : values) energy += 2 * value * value;
    std::vector<double> out(last + 1);
    for (std::size_t lag = 0; lag <= last; ++lag) {
        out[lag] = energy > 0 ? 2 * spectrum[lag].real() / energy : 0;
        energy -= values[lag] * values[lag] + values[size - 1 - lag] * values[size - 1 - lag];
    }
    return out;
}

struct Peak {
    double lag;  // interpolated
    double value;
};

// The curve's local maxima above zero from `first` on, after the curve has first fallen well
// below a reading's clarity (the lobe around lag 0 is the envelope's own width, not a repeat).
std::vector<Peak> PeaksOf(const std::vector<double>& curve, std::size_t first) {
    std::vector<Peak> peaks;
    std::size_t start = 1;
    while (start < curve.size() && curve[start] > kLobeEnd) ++start;
    for (std::size_t i = std::max(start, first) + 1; i + 1 < curve.size(); ++i) {
        const double before = curve[i - 1], here = curve[i], after = curve[i + 1];
        if (here <= 0 || here < before || here <= after) continue;
        const double bend = before - 2 * here + after;
        const double shift = bend < 0 ? 0.5 * (before - after) / bend : 0;
        peaks.push_back({static_cast<double>(i) + shift, here - 0.25 * (before - after) * shift});
    }
    return peaks;
}

std::optional<Peak> PeakNear(const std::vector<Peak>& peaks, double lag) {
    const double tolerance = std::max(1.5, 0.03 * lag);
    std::optional<Peak> best;
    for (const Peak& peak : peaks) {
        if (std::abs(peak.lag - lag) <= tolerance && (!best || peak.value > best->value)) {
            best = peak;
        }
    }
    return best;
}

// The lag of `peak` measured more finely over its multiples that repeat nearly as well: with
// jitter, the n-th repeat's lag is n periods as exactly as the first is one.
double RefinedLag(const std::vector<Peak>& peaks, const Peak& peak, double last_lag) {
    double lag = peak.lag;
    for (int multiple = 2; multiple * peak.lag <= last_lag; ++multiple) {
        const std::optional<Peak> repeat = PeakNear(peaks, multiple * lag);
        if (!repeat || repeat->value < 0.8 * peak.value) break;
        lag = repeat->lag / multiple;
    }
    return lag;
}

// A periodicity as a clarity: interpolation can take a peak a little above 1.
double Clarity(double value) {
    return value > 0 ? std::min(value, 1.0) : 0.0;
}

void CheckArguments(double sample_rate, EngineSpeedRange range, double pulses_per_revolution) {
    if (pulses_per_revolution != kSingleTwoStroke && pulses_per_revolution != kTwinTwoStroke &&
        pulses_per_revolution != kSingleFourStroke) {
        throw std::invalid_argument("the pulses per revolution must be 1/2, 1 or 2");
    }
    if (!(sample_rate >= kLowestSampleRate && sample_rate <= kHighestSampleRate)) {
        throw std::invalid_argument("the sample rate must be from 8 to 96 kHz");
    }
    if (!(range.lowest_rpm >= kLowestEngineSpeed && range.highest_rpm <= kHighestEngineSpeed &&
          range.lowest_rpm < range.highest_rpm)) {
        throw std::invalid_argument("the range must be lowest < highest within 300 to 15000 rpm");
    }
}

// The reading in pulses per minute over a range of pulses per minute.
Hearing HearPulseRate(std::span<const float> samples, double sample_rate, EngineSpeedRange range) {
    Hearing hearing;
    if (static_cast<double>(samples.size()) <
        kShortestRevolutions * 60.0 / range.lowest_rpm * sample_rate) {
        hearing.doubt = Doubt::kTooShort;
        return hearing;
    }
    const auto factor = static_cast<std::size_t>(sample_rate / kLowestAnalysisRate);
    const double analysis_rate = sample_rate / static_cast<double>(factor);
    const std::vector<double> envelope =
        BandEnvelope(Decimated(samples, sample_rate, factor), analysis_rate);
    const auto averaging =
        std::max<std::size_t>(1, static_cast<std::size_t>(analysis_rate / kEnvelopeRate));
    const double rate = analysis_rate / static_cast<double>(averaging);
    const std::vector<double> loudness = Averaged(envelope, averaging);
    if (loudness.size() < 8) {
        hearing.doubt = Doubt::kTooShort;
        return hearing;
    }

    const double mean = MeanOf(loudness);
    const Fourier fourier(PowerOfTwoAtLeast(2 * loudness.size()));
    const std::vector<double> changes =
        HighPassed(loudness, rate, 0.5 * range.lowest_rpm / 60, fourier);
    double change_energy = 0;
    for (double value : changes) change_energy += value * value;
    const double modulation = std::sqrt(change_energy / static_cast<double>(changes.size()));
    if (!(mean > 0) || modulation < kLeastModulation * mean) return hearing;

    // Lags from a third of the range's shortest period (a faster engine is found there, not
    // mistaken for its multiple in the range) to two of its longest (a weak pulse every other
    // revolution shows there).
    const double shortest = rate * 60 / range.highest_rpm;
    const double longest = rate * 60 / range.lowest_rpm;
    const auto first_lag = std::max<std::size_t>(2, static_cast<std::size_t>(shortest / 3));
    const std::size_t last_lag =
        std::min(changes.size() - 1, static_cast<std::size_t>(2 * longest) + 2);
    const std::vector<double> curve = Periodicity(changes, last_lag, fourier);
    hearing.periodicity.assign(curve.begin() + static_cast<std::ptrdiff_t>(first_lag), curve.end());
    hearing.first_lag = first_lag;
    hearing.periodicity_rate = rate;

    const std::vector<Peak> peaks = PeaksOf(curve, first_lag);
    const auto in_range = [&](const Peak& peak) {
        return peak.lag >= shortest * 0.99 && peak.lag <= longest * 1.01;
    };
    const auto rpm_of = [&](double lag) { return rate * 60 / lag; };
    std::optional<Peak> best;
    double best_anywhere = 0;
    for (const Peak& peak : peaks) {
        best_anywhere = std::max(best_anywhere, peak.value);
        if (in_range(peak) && (!best || peak.value > best->value)) best = peak;
    }
    // A weak repeat in the range whose double or triple repeats well (beyond the range: a weak
    // pulse every other revolution, or two in three) is the speed the range says.
    double repeat_clarity = best ? best->value : 0;
    for (int multiple = 2; best && best->value < kLeastClarity && multiple <= 3; ++multiple) {
        const std::optional<Peak> repeat = PeakNear(peaks, multiple * best->lag);
        if (repeat && !in_range(*repeat) && repeat->value >= kLeastClarity &&
            best->value >= kDoubtful * repeat->value && best->value > 0) {
            repeat_clarity = repeat->value;
            break;
        }
    }
    if (!best || repeat_clarity < kLeastClarity) {
        hearing.doubt = best_anywhere >= kLeastClarity ? Doubt::kOutsideRange : Doubt::kNoPulses;
        if (best) hearing.clarity = Clarity(best->value);
        return hearing;
    }
    // Halves and thirds of the candidate, down to the shortest lag looked at.
    for (bool moved = true; moved;) {
        moved = false;
        for (int divisor = 2; best->lag / divisor >= static_cast<double>(first_lag); ++divisor) {
            const std::optional<Peak> part = PeakNear(peaks, best->lag / divisor);
            if (!part) continue;
            if (part->value >= kFaster * best->value) {
                if (!in_range(*part)) {
                    hearing.doubt = Doubt::kOutsideRange;
                    hearing.rpm = rpm_of(part->lag);
                    hearing.clarity = Clarity(part->value);
                    return hearing;
                }
                best = part;
                moved = true;
                break;
            }
            if (part->value >= kDoubtful * best->value && in_range(*part)) {
                hearing.doubt = Doubt::kTwoCandidates;
                hearing.rpm = rpm_of(best->lag);
                hearing.other_rpm = rpm_of(part->lag);
                hearing.clarity = Clarity(best->value);
                return hearing;
            }
        }
    }
    hearing.sure = true;
    hearing.doubt = Doubt::kNone;
    // The finer lag only where it stays in the range (on a narrow range, a multiple's peak can lie
    // a few per cent off).
    const double refined = RefinedLag(peaks, *best, static_cast<double>(last_lag));
    hearing.rpm = rpm_of(in_range(Peak{refined, best->value}) ? refined : best->lag);
    hearing.clarity = Clarity(std::max(best->value, repeat_clarity));
    return hearing;
}

}  // namespace

double ShortestBlockSeconds(EngineSpeedRange range, double pulses_per_revolution) {
    return kShortestRevolutions * 60.0 / (range.lowest_rpm * pulses_per_revolution);
}

Hearing HearEngineSpeed(std::span<const float> samples, double sample_rate,
                        EngineSpeedRange crankshaft_range, double pulses_per_revolution) {
    CheckArguments(sample_rate, crankshaft_range, pulses_per_revolution);
    Hearing hearing = HearPulseRate(samples, sample_rate,
                                    {crankshaft_range.lowest_rpm * pulses_per_revolution,
                                     crankshaft_range.highest_rpm * pulses_per_revolution});
    hearing.rpm /= pulses_per_revolution;
    hearing.other_rpm /= pulses_per_revolution;
    return hearing;
}

}  // namespace otacky::sound
