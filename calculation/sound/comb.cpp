// The comb's fit (see comb.h): prominences read at the comb's teeth and at the places between.
#include "calculation/sound/comb.h"

#include <algorithm>
#include <cmath>

namespace otacky::sound {
namespace {

// A running mean of the places read.
struct Mean {
    double sum = 0;
    int count = 0;
    void Take(double value) {
        if (value < 0) return;
        sum += value;
        ++count;
    }
    double Value() const { return count > 0 ? sum / count : 0; }
};

// The spread of one place's prominence over noise alone, in dB (at most of three bins of
// exponentially distributed power above a low percentile).
constexpr double kNoiseSpreadDb = 3;
// A line this prominent counts in the refined rate, and this many must.
constexpr double kClearLineDb = 10;
constexpr int kLeastClearLines = 2;

double ScoreOf(double on, double halves, double thirds, int harmonics) {
    return harmonics > 0
               ? (on - std::max(halves, thirds)) * std::sqrt(harmonics / 2.0) / kNoiseSpreadDb
               : 0;
}

}  // namespace

double RefinedRate(const Prominence& spectrum, double pulse_hz, int most_harmonics,
                   bool skip_mains) {
    // Least squares of peak = k·f, each weighed by its prominence: f = Σ w·k·peak / Σ w·k².
    double upper = 0, lower = 0;
    int clear = 0;
    for (int k = 1; k <= most_harmonics && k * pulse_hz <= spectrum.top_hz(); ++k) {
        const double tooth = k * pulse_hz;
        if (skip_mains && spectrum.OnMains(tooth)) continue;
        const Prominence::Peak peak = spectrum.PeakNear(
            tooth, std::min(0.25 * pulse_hz, std::max(1.5 * spectrum.bin_hz(), 0.01 * tooth)));
        if (peak.prominence_db < kClearLineDb) continue;
        const double weight = peak.prominence_db;
        upper += weight * k * peak.frequency;
        lower += weight * k * k;
        ++clear;
    }
    if (clear < kLeastClearLines || !(lower > 0)) return pulse_hz;
    const double refined = upper / lower;
    return std::abs(refined - pulse_hz) <= 0.02 * pulse_hz ? refined : pulse_hz;
}

namespace {

// The comb's score with each place read by `read` (-1 for a place not read), one loop for each
// way of reading so that the grid's many combs read without a branch a place.
template <typename ReadPlace>
double CombScoreReading(const Prominence& spectrum, double pulse_hz, int most_harmonics,
                        ReadPlace read) {
    Mean on, halves, thirds;
    for (int k = 1; k <= most_harmonics && k * pulse_hz <= spectrum.top_hz(); ++k) {
        const double tooth = k * pulse_hz;
        on.Take(read(tooth));
        halves.Take(read(tooth - pulse_hz / 2));
        thirds.Take(read(tooth - pulse_hz / 3));
        thirds.Take(read(tooth - 2 * pulse_hz / 3));
    }
    return ScoreOf(on.Value(), halves.Value(), thirds.Value(), on.count);
}

}  // namespace

double CombScore(const Prominence& spectrum, double pulse_hz, int most_harmonics, bool skip_mains,
                 bool sharp) {
    if (sharp) {
        return CombScoreReading(spectrum, pulse_hz, most_harmonics, [&](double frequency) {
            return skip_mains && spectrum.OnMains(frequency) ? -1 : spectrum.Between(frequency);
        });
    }
    if (skip_mains) {
        return CombScoreReading(spectrum, pulse_hz, most_harmonics, [&](double frequency) {
            return spectrum.AtUnlessMains(frequency);
        });
    }
    return CombScoreReading(spectrum, pulse_hz, most_harmonics,
                            [&](double frequency) { return spectrum.At(frequency); });
}

}  // namespace otacky::sound
