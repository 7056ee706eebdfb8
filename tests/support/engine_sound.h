// Engine sounds whose truth is known, for testing and measuring the reading by ear: a
// single-cylinder two-stroke's exhaust pulses (one a revolution, at a speed that may change, with
// jitter, misfires and a weak pulse every other revolution) ringing resonances of the exhaust, or
// phase-locked harmonics of the revolution; mains hum, rumble, a steady tone and white noise at a
// stated signal-to-noise ratio around them.
#pragma once

#include <cmath>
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

struct EngineSound {
    double sample_rate = 48000;
    double seconds = 0.5;
    bool engine = true;  // false: only what is around it
    // The speed in rpm: `rpm` until ramp_from, then changing linearly to end_rpm at ramp_to.
    double rpm = 3000;
    double end_rpm = 0;  // 0: steady
    double ramp_from = 0;
    double ramp_to = 0;
    double jitter = 0;             // the standard deviation of each period, relative
    double misfires = 0;           // the share of pulses missing
    double every_other_pulse = 1;  // the loudness of every other pulse, relative
    std::vector<Resonance> resonances = {{450, 4, 1}, {1300, 6, 0.6}, {2600, 5, 0.3}};
    // When not empty, the engine sounds as these harmonics of the revolution (amplitudes from the
    // first), locked to its phase, instead of pulses through the resonances.
    std::vector<double> harmonics;
    // Relative to the engine's RMS: mains hum (50 Hz with its third and fifth harmonics), rumble
    // (noise below 20 Hz, as wind on a microphone), a steady tone of tone_hz.
    double hum = 0;
    double rumble = 0;
    double tone = 0;
    double tone_hz = 0;
    // White noise: the engine's power over the noise's, in dB; infinity for none.
    double snr_db = std::numeric_limits<double>::infinity();
    std::uint32_t seed = 1;
};

// The speed at time t in seconds.
inline double SpeedAt(const EngineSound& sound, double t) {
    if (sound.end_rpm <= 0 || t <= sound.ramp_from) return sound.rpm;
    if (t >= sound.ramp_to) return sound.end_rpm;
    const double share = (t - sound.ramp_from) / (sound.ramp_to - sound.ramp_from);
    return sound.rpm + share * (sound.end_rpm - sound.rpm);
}

// The times of the revolutions' starts (the pulses, fired or not) within the sound.
inline std::vector<double> RevolutionTimes(const EngineSound& sound) {
    std::mt19937 random(sound.seed);
    std::normal_distribution<double> spread(0, 1);
    std::vector<double> times;
    for (double t = 0.5 * 60 / sound.rpm; t < sound.seconds;) {
        times.push_back(t);
        t += 60 / SpeedAt(sound, t) * (1 + sound.jitter * spread(random));
    }
    return times;
}

// The true mean speed over the sound's revolutions from `from` to `to` seconds.
inline double MeanRpm(const EngineSound& sound, double from = 0,
                      double to = std::numeric_limits<double>::infinity()) {
    std::vector<double> inside;
    for (double t : RevolutionTimes(sound)) {
        if (t >= from && t <= to) inside.push_back(t);
    }
    if (inside.size() < 2) return SpeedAt(sound, from);
    return 60 * static_cast<double>(inside.size() - 1) / (inside.back() - inside.front());
}

inline std::vector<float> MakeEngineSound(const EngineSound& sound) {
    const double rate = sound.sample_rate;
    const auto size = static_cast<std::size_t>(sound.seconds * rate);
    std::vector<double> engine(size, 0.0);
    std::mt19937 random(sound.seed * 7919u + 13u);
    std::uniform_real_distribution<double> uniform(0, 1);
    std::normal_distribution<double> gauss(0, 1);
    const std::vector<double> revolutions = RevolutionTimes(sound);

    if (sound.engine && sound.harmonics.empty()) {
        // Pulses, each split between the two samples around its time, into the resonators.
        std::vector<double> pulses(size + 1, 0.0);
        for (std::size_t i = 0; i < revolutions.size(); ++i) {
            if (uniform(random) < sound.misfires) continue;
            const double loudness = i % 2 == 1 ? sound.every_other_pulse : 1.0;
            const double at = revolutions[i] * rate;
            const auto sample = static_cast<std::size_t>(at);
            if (sample + 1 >= pulses.size()) continue;
            pulses[sample] += loudness * (1 - (at - static_cast<double>(sample)));
            pulses[sample + 1] += loudness * (at - static_cast<double>(sample));
        }
        for (const Resonance& resonance : sound.resonances) {
            const double radius =
                std::exp(-std::numbers::pi * resonance.frequency / (resonance.q * rate));
            const double angle = 2 * std::numbers::pi * resonance.frequency / rate;
            double y1 = 0, y2 = 0;
            for (std::size_t n = 0; n < size; ++n) {
                const double y = 2 * radius * std::cos(angle) * y1 - radius * radius * y2 +
                                 resonance.gain * pulses[n];
                y2 = y1;
                y1 = y;
                engine[n] += y;
            }
        }
    } else if (sound.engine) {
        // The revolution's phase, from the revolutions' times, and the harmonics locked to it.
        std::vector<double> phases;
        for (std::size_t k = 0; k < sound.harmonics.size(); ++k) {
            phases.push_back(2 * std::numbers::pi * uniform(random));
        }
        std::size_t revolution = 0;
        for (std::size_t n = 0; n < size; ++n) {
            const double t = static_cast<double>(n) / rate;
            while (revolution + 2 < revolutions.size() && revolutions[revolution + 1] <= t) {
                ++revolution;
            }
            const double start = revolutions[revolution];
            const double length = revolutions[revolution + 1] - start;
            const double turn = static_cast<double>(revolution) + (t - start) / length;
            for (std::size_t k = 0; k < sound.harmonics.size(); ++k) {
                engine[n] +=
                    sound.harmonics[k] *
                    std::sin(2 * std::numbers::pi * static_cast<double>(k + 1) * turn + phases[k]);
            }
        }
    }

    double power = 0;
    for (double value : engine) power += value * value;
    power = size > 0 ? power / static_cast<double>(size) : 0;
    const double rms = sound.engine && power > 0 ? std::sqrt(power) : 0.1;

    std::vector<float> out(size);
    const double noise = std::isinf(sound.snr_db) ? 0 : rms / std::pow(10, sound.snr_db / 20);
    // Rumble: white noise through two one-pole low-passes at 20 Hz, scaled afterwards.
    std::vector<double> rumble(size, 0.0);
    if (sound.rumble > 0) {
        const double pole = std::exp(-2 * std::numbers::pi * 20 / rate);
        double first = 0, second = 0, rumble_power = 0;
        for (std::size_t n = 0; n < size; ++n) {
            first = pole * first + (1 - pole) * gauss(random);
            second = pole * second + (1 - pole) * first;
            rumble[n] = second;
            rumble_power += second * second;
        }
        const double scale =
            sound.rumble * rms / std::sqrt(rumble_power / static_cast<double>(size));
        for (double& value : rumble) value *= scale;
    }
    for (std::size_t n = 0; n < size; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double two_pi_t = 2 * std::numbers::pi * t;
        double value = engine[n] + rumble[n] + noise * gauss(random);
        // Hum at the stated RMS: 50 Hz, 150 Hz and 250 Hz at 1, 1/2 and 1/3.
        value += sound.hum * rms * std::sqrt(2 / (1 + 0.25 + 1.0 / 9)) *
                 (std::sin(two_pi_t * 50) + 0.5 * std::sin(two_pi_t * 150 + 1) +
                  std::sin(two_pi_t * 250 + 2) / 3);
        value += sound.tone * rms * std::sqrt(2.0) * std::sin(two_pi_t * sound.tone_hz);
        out[n] = static_cast<float>(value);
    }
    return out;
}

}  // namespace otacky::testing
