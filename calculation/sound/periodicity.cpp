// The periodicity (see periodicity.h): the envelope high-passed through a transform, then
// 2·r(τ)/m(τ), with r the autocorrelation over the overlap and m the energy of both overlapping
// parts, the autocorrelation through the same transform.
#include "calculation/sound/periodicity.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "calculation/sound/fft.h"

namespace otacky::sound {

namespace {

// A target, not the exact rate: the averaging factor is rounded down, so an envelope at 4410 Hz is
// averaged by 2 and gives a curve at 2205 Hz. Lags must be converted with the curve's own rate.
constexpr double kCurveRate = 2000;

}  // namespace

PeriodicityCurve PeriodicityOf(const Envelope& envelope, double slowest_hz,
                               double longest_seconds) {
    PeriodicityCurve curve;
    const auto averaging =
        std::max<std::size_t>(1, static_cast<std::size_t>(envelope.rate / kCurveRate));
    curve.rate = envelope.rate / static_cast<double>(averaging);
    const std::size_t size = envelope.values.size() / averaging;
    // Too short an envelope leaves the values empty, which PeriodicityNear reads as 0.
    if (size < 8) return curve;
    // Capped at size - 1, the last lag with any overlap, which also keeps the indices of the
    // energy loop in range.
    const std::size_t last_lag =
        std::min(static_cast<std::size_t>(std::ceil(longest_seconds * curve.rate)) + 2, size - 1);
    std::vector<double> centred(size);
    for (std::size_t i = 0; i < size; ++i) {
        for (std::size_t j = 0; j < averaging; ++j) {
            centred[i] += envelope.values[i * averaging + j];
        }
        centred[i] /= static_cast<double>(averaging);
    }
    double mean = 0;
    for (double value : centred) mean += value;
    mean /= static_cast<double>(size);
    for (double& value : centred) value -= mean;
    // Padded to at least twice the length, so that the circular autocorrelation does not wrap the
    // end onto the start.
    const Fourier& fourier = FourierOfSize(PowerOfTwoAtLeast(2 * size));
    std::vector<std::complex<double>> spectrum = fourier.TransformReal(centred);
    for (std::size_t k = 0; k < spectrum.size(); ++k) {
        if (static_cast<double>(k) * curve.rate / static_cast<double>(fourier.size()) <
            slowest_hz) {
            spectrum[k] = {};
        }
    }
    std::vector<double> changes = fourier.InverseReal(spectrum);
    // The high-pass spills into the padding; cut off, so that only the block's own span is
    // correlated.
    changes.resize(size);
    spectrum = fourier.TransformReal(changes);
    for (auto& bin : spectrum) bin = std::norm(bin);
    const std::vector<double> autocorrelation = fourier.InverseReal(spectrum);
    // Both overlapping parts are whole at lag 0; each further lag drops one value from either end.
    // For changes 1, -1, 1, -1 the energies 8, 6, 4 give 1, -1, 1.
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
    // Lag 0 is skipped, since any sound matches itself there.
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(1, from);
         i <= to && i < static_cast<std::ptrdiff_t>(curve.values.size()); ++i) {
        best = std::max(best, curve.values[static_cast<std::size_t>(i)]);
    }
    return best;
}

}  // namespace otacky::sound
