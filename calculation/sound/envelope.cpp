// The band envelope (see envelope.h): the magnitude of the analytic signal of the band, taken
// through one transform, and averaged down to about 4 kHz.
#include "calculation/sound/envelope.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "calculation/sound/fft.h"

namespace otacky::sound {
namespace {

constexpr double kEnvelopeRate = 4000;
constexpr double kMainsHalfWidth = 3;
// Hum's harmonics are taken out up to here: above it they are weak.
constexpr double kMainsTop = 300;
// The taper's least gain where the envelope is still read.
constexpr double kLeastGain = 0.5;

// Rises from 0 at `from` to 1 at `to` as half a cosine.
double Ramp(double x, double from, double to) {
    if (x <= from) return 0;
    if (x >= to) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * (x - from) / (to - from));
}

// Soft band edges (a sharp edge would ring for many milliseconds after each pulse and blur one
// pulse into the next) and narrow notches at the mains' harmonics, always the same: taking out
// only the lines that stand out would take out an engine's own harmonics where they fall on the
// mains', and that comb would echo each pulse.
double BandGain(double frequency, double low, double high) {
    double gain =
        Ramp(frequency, low * 2 / 3, low * 4 / 3) * (1 - Ramp(frequency, 0.75 * high, high));
    for (double mains : {50.0, 60.0}) {
        const double harmonic = std::round(frequency / mains) * mains;
        if (harmonic > 0 && harmonic <= kMainsTop) {
            gain *= Ramp(std::abs(frequency - harmonic), kMainsHalfWidth, 2 * kMainsHalfWidth);
        }
    }
    return gain;
}

}  // namespace

Envelope BandEnvelope(const Block& block, double low_hz, double high_hz) {
    const std::vector<double>& signal = block.signal;
    const std::size_t size = signal.size();
    Envelope envelope;
    if (size < 16) return envelope;
    // Ends tapered (half the block in all: a Tukey window) so that the block's edges do not ring
    // and a hum's line stays narrow enough to take out.
    const std::size_t taper = std::max<std::size_t>(1, size / 4);
    std::vector<double> gains(size);
    const Fourier& fourier = FourierOfSize(PowerOfTwoAtLeast(size));
    std::vector<double> tapered(size);
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t from_edge = std::min(i, size - 1 - i);
        gains[i] = from_edge >= taper
                       ? 1.0
                       : 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(from_edge) /
                                              static_cast<double>(taper));
        tapered[i] = signal[i] * gains[i];
    }
    // The positive frequencies alone (an analytic signal): its magnitude is the envelope.
    std::vector<std::complex<double>> spectrum = fourier.TransformReal(tapered);
    const std::size_t bins = fourier.size();
    spectrum.resize(bins);
    const double high = std::min(high_hz, 0.4 * block.rate);
    for (std::size_t k = 0; k < bins; ++k) {
        const double frequency = static_cast<double>(k) * block.rate / static_cast<double>(bins);
        spectrum[k] = k < bins / 2 ? 2.0 * BandGain(frequency, low_hz, high) * spectrum[k]
                                   : std::complex<double>{};
    }
    fourier.Transform(spectrum, true);
    // The taper divided out again, so that a steady sound has a steady envelope; the ends, where
    // the taper is near zero, are left out. Then means of `averaging` samples each.
    const auto averaging =
        std::max<std::size_t>(1, static_cast<std::size_t>(block.rate / kEnvelopeRate));
    envelope.rate = block.rate / static_cast<double>(averaging);
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (gains[i] < kLeastGain) continue;
        sum += std::abs(spectrum[i]) / gains[i];
        if (++count == averaging) {
            envelope.values.push_back(sum / static_cast<double>(averaging));
            sum = 0;
            count = 0;
        }
    }
    return envelope;
}

}  // namespace otacky::sound
