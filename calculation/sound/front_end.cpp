// The front end (see front_end.h): down to 8–16 kHz through a fourth-order Butterworth low-pass
// (the cues read nothing above 4 kHz), and the level and clipping read from the samples as they
// came.
#include "calculation/sound/front_end.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace otacky::sound {
namespace {

constexpr double kLowestAnalysisRate = 8000;
// A microphone's full scale; a block that never comes near it is not clipped.
constexpr double kFullScale = 1.0;
constexpr double kLoudestUnclipped = 0.25 * kFullScale;
// How near the block's peak a flat top lies, how flat it is (a share of the peak), and the share
// of such samples that makes a block clipped.
constexpr double kClippedNear = 0.99;
constexpr double kFlat = 1e-6;
constexpr double kClippedShare = 0.0005;

// A second-order low-pass section (the audio cookbook's), run in direct form I.
class LowPass {
  public:
    LowPass(double cutoff, double rate, double q) {
        const double omega = 2 * std::numbers::pi * cutoff / rate;
        const double alpha = std::sin(omega) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = (1 - std::cos(omega)) / 2 / a0;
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
    double b0_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double Finite(float sample) {
    return std::isfinite(sample) ? sample : 0.0;
}

}  // namespace

Block PrepareBlock(std::span<const float> samples, double sample_rate) {
    Block block;
    const auto factor =
        std::max<std::size_t>(1, static_cast<std::size_t>(sample_rate / kLowestAnalysisRate));
    block.rate = sample_rate / static_cast<double>(factor);
    block.signal.reserve(samples.size() / factor + 1);
    double power = 0, peak = 0;
    for (float sample : samples) {
        const double value = Finite(sample);
        power += value * value;
        peak = std::max(peak, std::abs(value));
    }
    if (!samples.empty()) {
        const double rms = std::sqrt(power / static_cast<double>(samples.size()));
        block.level_db = rms > 0 ? std::max(-120.0, 20 * std::log10(rms / kFullScale)) : -120;
        // Clipping flattens the waveform's tops: samples at the peak the same as the one before.
        std::size_t flat = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            const double here = std::abs(Finite(samples[i]));
            flat += here >= kClippedNear * peak &&
                    std::abs(Finite(samples[i]) - Finite(samples[i - 1])) <= kFlat * peak;
        }
        block.clipped =
            peak >= kLoudestUnclipped &&
            static_cast<double>(flat) > kClippedShare * static_cast<double>(samples.size());
    }
    if (factor == 1) {
        for (float sample : samples) block.signal.push_back(Finite(sample));
    } else {
        const double cutoff = 0.4 * block.rate;
        LowPass first(cutoff, sample_rate, 0.5412), second(cutoff, sample_rate, 1.3066);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double filtered = second.Run(first.Run(Finite(samples[i])));
            if (i % factor == 0) block.signal.push_back(filtered);
        }
    }
    double mean = 0;
    for (double value : block.signal) mean += value;
    if (!block.signal.empty()) mean /= static_cast<double>(block.signal.size());
    for (double& value : block.signal) value -= mean;
    return block;
}

}  // namespace otacky::sound
