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
    std::vector<double> centred(size);
    for (std::size_t i = 0; i < size; ++i) centred[i] = envelope.values[i] - mean;
    std::vector<std::complex<double>> spectrum = fourier.TransformReal(centred);
    for (std::size_t k = 0; k < spectrum.size(); ++k) {
        if (static_cast<double>(k) * envelope.rate / static_cast<double>(fourier.size()) <
            slowest_hz) {
            spectrum[k] = {};
        }
    }
    std::vector<double> changes = fourier.InverseReal(spectrum);
    changes.resize(size);
    spectrum = fourier.TransformReal(changes);
    for (auto& bin : spectrum) bin = std::norm(bin);
    const std::vector<double> autocorrelation = fourier.InverseReal(spectrum);
    double energy = 0;
    for (double value : changes) energy += 2 * value * value;
    curve.values.resize(last_lag + 1);
    for (std::size_t lag = 0; lag <= last_lag; ++lag) {
        curve.values[lag] = energy > 0 ? 2 * autocorrelation[lag] / energy : 0;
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
