// The comb's fit (see comb.h): prominences read at the comb's teeth and at the places between.
#include "calculation/sound/comb.h"

#include <algorithm>
#include <cmath>

namespace otacky::sound {
namespace {

constexpr double kMainsTop = 1000;
// A place this near a mains harmonic (in Hz, or in bins where they are wider) is not read.
constexpr double kMainsNearHz = 2;

bool OnMains(double frequency, double bin_hz) {
    if (frequency > kMainsTop) return false;
    const double near = std::max(kMainsNearHz, 1.5 * bin_hz);
    for (double mains : {50.0, 60.0}) {
        if (std::abs(frequency - std::round(frequency / mains) * mains) < near) return true;
    }
    return false;
}

// Running means of prominences, skipping places on the mains.
struct Mean {
    double sum = 0;
    int count = 0;
    void Add(const Prominence& spectrum, double frequency, bool skip_mains, bool sharp) {
        if (skip_mains && OnMains(frequency, spectrum.bin_hz())) return;
        sum += sharp ? spectrum.Between(frequency) : spectrum.At(frequency);
        ++count;
    }
    double Value() const { return count > 0 ? sum / count : 0; }
};

double Share(double lines, double on, double between) {
    const double comb = on - between;
    return comb > 0 ? std::clamp((lines - between) / comb, 0.0, 1.0) : 1.0;
}

// The spread of one place's prominence over noise alone, in dB (at most of three bins of
// exponentially distributed power above a low percentile).
constexpr double kNoiseSpreadDb = 3;
// A line this prominent counts in the refined rate, and this many must.
constexpr double kClearLineDb = 10;
constexpr int kLeastClearLines = 2;

}  // namespace

double CombFit::Score() const {
    return harmonics > 0
               ? (on - std::max(halves, thirds)) * std::sqrt(harmonics / 2.0) / kNoiseSpreadDb
               : 0;
}

double CombFit::HalvesShare() const {
    return Share(halves, on, between);
}

double CombFit::ThirdsShare() const {
    return Share(thirds, on, between);
}

double CombFit::OddShare() const {
    return Share(odd, even, between);
}

double CombFit::OffThirdShare() const {
    return Share(off_third, on_third, between);
}

CombFit FitComb(const Prominence& spectrum, double pulse_hz, int most_harmonics, bool skip_mains,
                bool sharp) {
    CombFit fit;
    Mean on, halves, thirds, between, odd, even, off_third, on_third;
    for (int k = 1; k <= most_harmonics && k * pulse_hz <= spectrum.top_hz(); ++k) {
        const double tooth = k * pulse_hz;
        on.Add(spectrum, tooth, skip_mains, sharp);
        (k % 2 == 1 ? odd : even).Add(spectrum, tooth, skip_mains, sharp);
        (k % 3 != 0 ? off_third : on_third).Add(spectrum, tooth, skip_mains, sharp);
        halves.Add(spectrum, tooth - pulse_hz / 2, skip_mains, sharp);
        thirds.Add(spectrum, tooth - pulse_hz / 3, skip_mains, sharp);
        thirds.Add(spectrum, tooth - 2 * pulse_hz / 3, skip_mains, sharp);
        between.Add(spectrum, tooth - pulse_hz / 4, skip_mains, sharp);
        between.Add(spectrum, tooth - 3 * pulse_hz / 4, skip_mains, sharp);
    }
    fit.harmonics = on.count;
    fit.odd_harmonics = odd.count;
    fit.even_harmonics = even.count;
    fit.off_third_harmonics = off_third.count;
    fit.on_third_harmonics = on_third.count;
    fit.on = on.Value();
    fit.halves = halves.Value();
    fit.thirds = thirds.Value();
    fit.between = between.Value();
    fit.odd = odd.Value();
    fit.even = even.Value();
    fit.off_third = off_third.Value();
    fit.on_third = on_third.Value();
    return fit;
}

double RefinedRate(const Prominence& spectrum, double pulse_hz, int most_harmonics,
                   bool skip_mains) {
    // Least squares of peak = k·f, each weighed by its prominence: f = Σ w·k·peak / Σ w·k².
    double upper = 0, lower = 0;
    int clear = 0;
    for (int k = 1; k <= most_harmonics && k * pulse_hz <= spectrum.top_hz(); ++k) {
        const double tooth = k * pulse_hz;
        if (skip_mains && OnMains(tooth, spectrum.bin_hz())) continue;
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

}  // namespace otacky::sound
