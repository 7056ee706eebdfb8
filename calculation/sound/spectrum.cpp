// The prominence spectrum (see spectrum.h): a Hann-windowed transform padded to twice the
// block, its power in dB, a floor from a low percentile of each stretch of bins (most bins of a
// stretch are between the lines, even at idle where the harmonics lie closest), and what stands
// above it.
#include "calculation/sound/spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "calculation/sound/fft.h"

namespace otacky::sound {
namespace {

// The stretch of spectrum each floor is taken over, in Hz, and the percentile taken.
constexpr double kStretchHz = 24;
constexpr double kFloorPercentile = 0.35;
// No floor lies further below the spectrum's peak than this: a sound without any noise (made, not
// recorded) would otherwise make the window's own side lobes stand out.
constexpr double kDeepestFloorDb = 90;
// Nor further below the peak of the stretch and its neighbours than this: a line's skirt (the
// window's side lobes) is not a line of its own, and a weaker line beside a stronger one keeps
// what it lacks.
constexpr double kSkirtDb = 45;
// Hum's lines: below this, and this near a 50 or 60 Hz harmonic (or a bin and a half).
constexpr double kMainsTop = 1000;
constexpr double kMainsNearHz = 2;
// A prominence counts no more than this.
constexpr double kMostProminenceDb = 45;

}  // namespace

Prominence::Prominence(const std::vector<double>& values, double rate, double top_hz) {
    const std::size_t size = values.size();
    const Fourier& fourier = FourierOfSize(PowerOfTwoAtLeast(2 * std::max<std::size_t>(size, 8)));
    std::vector<double> windowed(size);
    for (std::size_t i = 0; i < size; ++i) {
        const double window =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * (static_cast<double>(i) + 0.5) /
                                 static_cast<double>(size));
        windowed[i] = values[i] * window;
    }
    const std::vector<std::complex<double>> spectrum = fourier.TransformReal(windowed);
    bin_hz_ = rate / static_cast<double>(fourier.size());
    bins_per_hz_ = 1 / bin_hz_;
    top_hz_ = std::min(top_hz, 0.45 * rate);
    const auto bins = static_cast<std::size_t>(top_hz_ / bin_hz_) + 2;
    std::vector<float> power_db(bins);
    for (std::size_t k = 0; k < bins; ++k) {
        power_db[k] = static_cast<float>(10 * std::log10(std::norm(spectrum[k]) + 1e-30));
    }
    // The floor at each stretch's middle, joined by straight lines.
    const auto stretch = std::max<std::size_t>(8, static_cast<std::size_t>(kStretchHz / bin_hz_));
    std::vector<double> middles, floors, peaks;
    std::vector<float> part;
    for (std::size_t from = 0; from < bins; from += stretch) {
        const std::size_t to = std::min(bins, from + stretch);
        part.assign(power_db.begin() + static_cast<std::ptrdiff_t>(from),
                    power_db.begin() + static_cast<std::ptrdiff_t>(to));
        const auto nth = part.begin() + static_cast<std::ptrdiff_t>(
                                            kFloorPercentile * static_cast<double>(part.size()));
        std::nth_element(part.begin(), nth, part.end());
        middles.push_back(0.5 * static_cast<double>(from + to - 1));
        floors.push_back(*nth);
        peaks.push_back(*std::max_element(part.begin(), part.end()));
    }
    const double deepest = *std::max_element(power_db.begin(), power_db.end()) - kDeepestFloorDb;
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const std::size_t from = i >= 2 ? i - 2 : 0;
        const std::size_t to = std::min(peaks.size(), i + 3);
        const double near_peak =
            *std::max_element(peaks.begin() + static_cast<std::ptrdiff_t>(from),
                              peaks.begin() + static_cast<std::ptrdiff_t>(to));
        floors[i] = std::max({floors[i], deepest, near_peak - kSkirtDb});
    }
    most_of_three_power_db_.resize(bins);
    for (std::size_t k = 0; k < bins; ++k) {
        float most = power_db[k];
        if (k > 0) most = std::max(most, power_db[k - 1]);
        if (k + 1 < bins) most = std::max(most, power_db[k + 1]);
        most_of_three_power_db_[k] = most;
    }
    prominence_db_.resize(bins);
    std::size_t segment = 0;
    for (std::size_t k = 0; k < bins; ++k) {
        while (segment + 2 < middles.size() && static_cast<double>(k) > middles[segment + 1])
            ++segment;
        double floor = floors[segment];
        if (segment + 1 < middles.size()) {
            const double share = std::clamp((static_cast<double>(k) - middles[segment]) /
                                                (middles[segment + 1] - middles[segment]),
                                            0.0, 1.0);
            floor += share * (floors[segment + 1] - floors[segment]);
        }
        prominence_db_[k] =
            static_cast<float>(std::clamp(power_db[k] - floor, 0.0, kMostProminenceDb));
    }
    on_mains_.resize(prominence_db_.size());
    const double near = std::max(kMainsNearHz, 1.5 * bin_hz_);
    for (std::size_t k = 0; k < on_mains_.size(); ++k) {
        const double frequency = static_cast<double>(k) * bin_hz_;
        if (frequency > kMainsTop) break;
        for (double mains : {50.0, 60.0}) {
            if (std::abs(frequency - std::round(frequency / mains) * mains) < near) {
                on_mains_[k] = true;
            }
        }
    }
    KeepMostOfThree();
}

bool Prominence::OnMains(double frequency) const {
    const auto bin = static_cast<std::size_t>(frequency * bins_per_hz_ + 0.5);
    return bin < on_mains_.size() && on_mains_[bin];
}

void Prominence::KeepMostOfThree() {
    most_of_three_db_.resize(prominence_db_.size());
    for (std::size_t k = 0; k < prominence_db_.size(); ++k) {
        float most = prominence_db_[k];
        if (k > 0) most = std::max(most, prominence_db_[k - 1]);
        if (k + 1 < prominence_db_.size()) most = std::max(most, prominence_db_[k + 1]);
        most_of_three_db_[k] = most;
    }
    most_of_three_unless_mains_db_ = most_of_three_db_;
    for (std::size_t k = 0; k < on_mains_.size(); ++k) {
        if (on_mains_[k]) most_of_three_unless_mains_db_[k] = -1;
    }
}

}  // namespace otacky::sound

namespace otacky::sound {

double Prominence::Between(double frequency) const {
    if (!(frequency > 0) || frequency > top_hz_) return 0;
    const double at = frequency * bins_per_hz_;
    const auto below = static_cast<std::size_t>(at);
    if (below + 1 >= prominence_db_.size()) return 0;
    const double share = at - static_cast<double>(below);
    return (1 - share) * prominence_db_[below] + share * prominence_db_[below + 1];
}

Prominence::Peak Prominence::PeakNear(double frequency, double half_width_hz) const {
    const auto last = static_cast<std::ptrdiff_t>(prominence_db_.size()) - 2;
    const auto from = std::max<std::ptrdiff_t>(
        1, static_cast<std::ptrdiff_t>(std::floor((frequency - half_width_hz) / bin_hz_)));
    const auto to = std::min(
        last, static_cast<std::ptrdiff_t>(std::ceil((frequency + half_width_hz) / bin_hz_)));
    Peak peak;
    std::ptrdiff_t best = -1;
    for (std::ptrdiff_t k = from; k <= to; ++k) {
        if (best < 0 || prominence_db_[static_cast<std::size_t>(k)] >
                            prominence_db_[static_cast<std::size_t>(best)])
            best = k;
    }
    if (best < 0) return peak;
    const double before = prominence_db_[static_cast<std::size_t>(best - 1)];
    const double here = prominence_db_[static_cast<std::size_t>(best)];
    const double after = prominence_db_[static_cast<std::size_t>(best + 1)];
    const double bend = before - 2 * here + after;
    const double shift = bend < 0 ? std::clamp(0.5 * (before - after) / bend, -0.5, 0.5) : 0.0;
    peak.frequency = (static_cast<double>(best) + shift) * bin_hz_;
    peak.prominence_db = here;
    return peak;
}

Prominence Prominence::WithoutComb(double pulse_hz, double half_width_hz) const {
    // The lines' bins are not read at all (as the mains' are not), rather than read as noise: a
    // comb whose teeth fall among them is scored on the teeth that stand clear.
    Prominence without = *this;
    std::vector<bool> taken_out(prominence_db_.size());
    for (double tooth = pulse_hz; tooth <= top_hz_; tooth += pulse_hz) {
        const auto from =
            static_cast<std::ptrdiff_t>(std::floor((tooth - half_width_hz) / bin_hz_));
        const auto to = static_cast<std::ptrdiff_t>(std::ceil((tooth + half_width_hz) / bin_hz_));
        for (std::ptrdiff_t k = std::max<std::ptrdiff_t>(0, from);
             k <= to && k < static_cast<std::ptrdiff_t>(without.prominence_db_.size()); ++k) {
            without.prominence_db_[static_cast<std::size_t>(k)] = 0;
            taken_out[static_cast<std::size_t>(k)] = true;
        }
    }
    without.KeepMostOfThree();
    for (std::size_t k = 0; k < taken_out.size(); ++k) {
        if (!taken_out[k]) continue;
        without.most_of_three_db_[k] = -1;
        without.most_of_three_unless_mains_db_[k] = -1;
    }
    return without;
}

}  // namespace otacky::sound
