// The filters and noises that shape generated sounds: a resonance of the exhaust rung by pulses,
// a second-order high-pass as a phone's microphone has, and white, pink or brown noise.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace otacky::testing {

struct Resonance {
    double frequency;  // Hz
    double q;
    double gain;
};

// Adds `input` rung through the resonance (a two-pole resonator) to `output`.
inline void AddRinging(const std::vector<double>& input, const Resonance& resonance, double rate,
                       std::vector<double>& output) {
    const double radius = std::exp(-std::numbers::pi * resonance.frequency / (resonance.q * rate));
    const double angle = 2 * std::numbers::pi * resonance.frequency / rate;
    double y1 = 0, y2 = 0;
    for (std::size_t n = 0; n < output.size(); ++n) {
        const double y =
            2 * radius * std::cos(angle) * y1 - radius * radius * y2 + resonance.gain * input[n];
        y2 = y1;
        y1 = y;
        output[n] += y;
    }
}

// A Butterworth high-pass of the second order (the audio cookbook's), in place.
inline void HighPass(std::vector<double>& values, double cutoff, double rate) {
    const double omega = 2 * std::numbers::pi * cutoff / rate;
    const double alpha = std::sin(omega) / (2 * std::numbers::sqrt2 / 2);
    const double a0 = 1 + alpha;
    const double b0 = (1 + std::cos(omega)) / 2 / a0;
    const double a1 = -2 * std::cos(omega) / a0;
    const double a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& value : values) {
        const double y = b0 * (value - 2 * x1 + x2) - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = value;
        y2 = y1;
        y1 = y;
        value = y;
    }
}

enum class NoiseColour {
    kWhite,
    kPink,   // −3 dB an octave above 20 Hz
    kBrown,  // −6 dB an octave above 20 Hz
};

// `size` samples of noise of the colour, at an RMS of 1 over all of them.
inline std::vector<double> ColouredNoise(NoiseColour colour, std::size_t size, double rate,
                                         std::uint32_t seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0, 1);
    std::vector<double> noise(size);
    for (double& value : noise) value = gauss(random);
    const double corner = 20;
    const auto pole_zero = [&](double pole_hz, double zero_hz) {
        // A pole with a zero above it, matched to z: −6 dB an octave between them, flat beyond.
        const double pole = std::exp(-2 * std::numbers::pi * pole_hz / rate);
        const double zero = std::exp(-2 * std::numbers::pi * zero_hz / rate);
        double x1 = 0, y1 = 0;
        for (double& value : noise) {
            const double y = pole * y1 + value - zero * x1;
            x1 = value;
            y1 = y;
            value = y;
        }
    };
    if (colour == NoiseColour::kPink) {
        // A pole every octave with a zero half an octave above it: −3 dB an octave on average,
        // within a fraction of a decibel.
        for (double pole = corner; pole < 0.5 * rate; pole *= 2) {
            pole_zero(pole, pole * std::numbers::sqrt2);
        }
    } else if (colour == NoiseColour::kBrown) {
        pole_zero(corner, std::numeric_limits<double>::infinity());
    }
    double power = 0;
    for (double value : noise) power += value * value;
    const double scale = size > 0 && power > 0 ? std::sqrt(static_cast<double>(size) / power) : 0;
    for (double& value : noise) value *= scale;
    return noise;
}

}  // namespace otacky::testing
