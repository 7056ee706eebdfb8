// The periodicity (see periodicity.h): the envelope high-passed through a transform, then
// 2·r(τ)/m(τ), with r the autocorrelation over the overlap and m the energy of both overlapping
// parts, the autocorrelation through the same transform.
#include "calculation/sound/periodicity.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "calculation/sound/fft.h"

namespace otacky::sound {

PeriodicityCurve PeriodicityOf(const Envelope& envelope, double slowest_hz, std::size_t last_lag) {
    PeriodicityCurve curve;
    curve.rate = envelope.rate;
    const std::size_t size = envelope.values.size();
    if (size < 8) return curve;
    last_lag = std::min(last_lag, size - 1);
    double mean = 0;
    for (double value : envelope.values) mean += value;
    mean /= static_cast<double>(size);
    const Fourier& fourier = FourierOfSize(PowerOfTwoAtLeast(2 * size));
    const std::size_t bins = fourier.size();
    std::vector<std::complex<double>> spectrum(bins);
    for (std::size_t i = 0; i < size; ++i) spectrum[i] = envelope.values[i] - mean;
    fourier.Transform(spectrum, false);
    for (std::size_t k = 0; k < bins; ++k) {
        const std::size_t from_zero = std::min(k, bins - k);
        if (static_cast<double>(from_zero) * envelope.rate / static_cast<double>(bins) <
            slowest_hz) {
            spectrum[k] = {};
        }
    }
    fourier.Transform(spectrum, true);
    std::vector<double> changes(size);
    for (std::size_t i = 0; i < size; ++i) changes[i] = spectrum[i].real();
    std::fill(spectrum.begin(), spectrum.end(), std::complex<double>{});
    for (std::size_t i = 0; i < size; ++i) spectrum[i] = changes[i];
    fourier.Transform(spectrum, false);
    for (auto& bin : spectrum) bin = std::norm(bin);
    fourier.Transform(spectrum, true);
    double energy = 0;
    for (double value : changes) energy += 2 * value * value;
    curve.values.resize(last_lag + 1);
    for (std::size_t lag = 0; lag <= last_lag; ++lag) {
        curve.values[lag] = energy > 0 ? 2 * spectrum[lag].real() / energy : 0;
        energy -= changes[lag] * changes[lag] + changes[size - 1 - lag] * changes[size - 1 - lag];
    }
    return curve;
}

double PeriodicityNear(const PeriodicityCurve& curve, double lag) {
    const double tolerance = std::max(1.0, 0.03 * lag);
    const auto from = static_cast<std::ptrdiff_t>(std::floor(lag - tolerance));
    const auto to = static_cast<std::ptrdiff_t>(std::ceil(lag + tolerance));
    double best = 0;
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(1, from);
         i <= to && i < static_cast<std::ptrdiff_t>(curve.values.size()); ++i) {
        best = std::max(best, curve.values[static_cast<std::size_t>(i)]);
    }
    return best;
}

}  // namespace otacky::sound
