// Engine sounds whose truth is known, for testing and measuring the reading by ear: an engine's
// exhaust pulses (one, two or half a pulse a revolution, at a speed that may change, with jitter,
// misfires, a weak pulse every other revolution, a spark cut or a limiter) ringing resonances of
// the exhaust, or phase-locked harmonics of the pulses; a second engine beside it; mains hum,
// rumble, steady tones and white, pink or brown noise at a stated signal-to-noise ratio around
// them; and last the phone's capture chain (a high-pass, automatic gain, clipping).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

#include "support/sound_filters.h"

namespace otacky::testing {

struct SpeedPoint {
    double seconds;
    double rpm;
};

struct Tone {
    double frequency;  // Hz
    double loudness;   // RMS relative to the engine's
};

// An engine running beside the one listened to, at a steady speed.
struct OtherEngine {
    double rpm = 5000;
    double pulses_per_revolution = 1;
    double jitter = 0;
    std::vector<Resonance> resonances = {{700, 5, 1}, {1800, 4, 0.5}};
    double loudness_db = -6;  // its RMS over the first engine's
};

// What the phone does to the sound before the page gets it, in this order.
struct Capture {
    double high_pass_hz = 0;  // second order; 0 for none
    // Automatic gain that swings slowly: the gain goes up and down by depth_db (peak to peak) at
    // rate_hz.
    double gain_swing_db = 0;
    double gain_swing_hz = 0;
    // Clipped at this share of the peak (0 for none): 0.5 flattens the loudest 6 dB.
    double clip_at = 0;
};

struct EngineSound {
    double sample_rate = 48000;
    double seconds = 0.5;
    bool engine = true;  // false: only what is around it
    // The crankshaft's speed in rpm: `rpm` until ramp_from, then changing linearly to end_rpm at
    // ramp_to. A speed profile, when given, is followed instead (linearly between its points).
    double rpm = 3000;
    double end_rpm = 0;  // 0: steady
    double ramp_from = 0;
    double ramp_to = 0;
    std::vector<SpeedPoint> speed_profile;
    // Exhaust pulses a revolution: 1 (a single two-stroke), 2 (a twin) or 0.5 (a four-stroke).
    double pulses_per_revolution = 1;
    double jitter = 0;             // the standard deviation of each period, relative
    double misfires = 0;           // the share of pulses missing
    double every_other_pulse = 1;  // the loudness of every other pulse, relative
    // A spark cut: every cut_every-th revolution has no spark (0 for none). A limiter: after each
    // limiter_fire revolutions that fire, limiter_cut revolutions that do not.
    int cut_every = 0;
    int limiter_fire = 0;
    int limiter_cut = 0;
    std::vector<Resonance> resonances = {{450, 4, 1}, {1300, 6, 0.6}, {2600, 5, 0.3}};
    // When not empty, the engine sounds as these harmonics of the pulses (amplitudes from the
    // first), locked to their phase, instead of pulses through the resonances.
    std::vector<double> harmonics;
    std::optional<OtherEngine> other_engine;
    // Relative to the engine's RMS: mains hum (hum_hz and its harmonics: hum_harmonics of them,
    // odd ones only unless hum_even, the k-th at 1/k^hum_falloff), rumble (noise below 20 Hz, as
    // wind on a microphone), a steady tone of tone_hz and any further tones.
    double hum = 0;
    double hum_hz = 50;
    int hum_harmonics = 3;
    bool hum_even = false;
    double hum_falloff = 1;
    double rumble = 0;
    double tone = 0;
    double tone_hz = 0;
    std::vector<Tone> tones;
    // Noise: the engine's power over the noise's across the whole band, in dB; infinity for none.
    double snr_db = std::numeric_limits<double>::infinity();
    NoiseColour noise_colour = NoiseColour::kWhite;
    Capture capture;
    std::uint32_t seed = 1;
};

// The crankshaft's speed at time t in seconds.
inline double SpeedAt(const EngineSound& sound, double t) {
    const std::vector<SpeedPoint>& profile = sound.speed_profile;
    if (!profile.empty()) {
        if (t <= profile.front().seconds) return profile.front().rpm;
        for (std::size_t i = 1; i < profile.size(); ++i) {
            if (t < profile[i].seconds) {
                const SpeedPoint& a = profile[i - 1];
                const SpeedPoint& b = profile[i];
                return a.rpm + (t - a.seconds) / (b.seconds - a.seconds) * (b.rpm - a.rpm);
            }
        }
        return profile.back().rpm;
    }
    if (sound.end_rpm <= 0 || t <= sound.ramp_from) return sound.rpm;
    if (t >= sound.ramp_to) return sound.end_rpm;
    const double share = (t - sound.ramp_from) / (sound.ramp_to - sound.ramp_from);
    return sound.rpm + share * (sound.end_rpm - sound.rpm);
}

// The times of the pulses (fired or not) within the sound, each period drawn from the speed at
// its start and the jitter.
inline std::vector<double> PulseTimes(double seconds, double pulses_per_revolution, double jitter,
                                      std::uint32_t seed, auto speed_at) {
    std::mt19937 random(seed);
    std::normal_distribution<double> spread(0, 1);
    std::vector<double> times;
    for (double t = 0.5 * 60 / (speed_at(0.0) * pulses_per_revolution); t < seconds;) {
        times.push_back(t);
        t += 60 / (speed_at(t) * pulses_per_revolution) * (1 + jitter * spread(random));
    }
    return times;
}

inline std::vector<double> PulseTimes(const EngineSound& sound) {
    return PulseTimes(sound.seconds, sound.pulses_per_revolution, sound.jitter, sound.seed,
                      [&](double t) { return SpeedAt(sound, t); });
}

// The true mean crankshaft speed over the sound's pulses from `from` to `to` seconds.
inline double MeanRpm(const EngineSound& sound, double from = 0,
                      double to = std::numeric_limits<double>::infinity()) {
    std::vector<double> inside;
    for (double t : PulseTimes(sound)) {
        if (t >= from && t <= to) inside.push_back(t);
    }
    if (inside.size() < 2) return SpeedAt(sound, from);
    return 60 * static_cast<double>(inside.size() - 1) /
           ((inside.back() - inside.front()) * sound.pulses_per_revolution);
}

struct SpeedInterval {
    double lowest_rpm;
    double highest_rpm;
};

// The crankshaft's speeds from `from` to `to` seconds: the slowest and the fastest the engine is
// set to, widened to the mean over the pulses in between (which the jitter moves off the set
// speed) when at least three fall inside.
inline SpeedInterval SpeedsBetween(const EngineSound& sound, double from, double to) {
    double lowest = std::min(SpeedAt(sound, from), SpeedAt(sound, to));
    double highest = std::max(SpeedAt(sound, from), SpeedAt(sound, to));
    for (const SpeedPoint& point : sound.speed_profile) {
        if (point.seconds > from && point.seconds < to) {
            lowest = std::min(lowest, point.rpm);
            highest = std::max(highest, point.rpm);
        }
    }
    if (sound.speed_profile.empty() && sound.end_rpm > 0) {
        for (double t : {sound.ramp_from, sound.ramp_to}) {
            if (t > from && t < to) {
                lowest = std::min(lowest, SpeedAt(sound, t));
                highest = std::max(highest, SpeedAt(sound, t));
            }
        }
    }
    int inside = 0;
    for (double t : PulseTimes(sound)) inside += t >= from && t <= to ? 1 : 0;
    if (inside >= 3) {
        const double mean = MeanRpm(sound, from, to);
        lowest = std::min(lowest, mean);
        highest = std::max(highest, mean);
    }
    return {lowest, highest};
}

namespace detail {

// Unit pulses at the given times, each split between the two samples around its time.
inline void AddPulse(std::vector<double>& pulses, double at, double loudness) {
    const auto sample = static_cast<std::size_t>(at);
    if (sample + 1 >= pulses.size()) return;
    pulses[sample] += loudness * (1 - (at - static_cast<double>(sample)));
    pulses[sample + 1] += loudness * (at - static_cast<double>(sample));
}

inline bool SparkCut(const EngineSound& sound, std::size_t pulse) {
    const auto revolution =
        static_cast<std::size_t>(static_cast<double>(pulse) / sound.pulses_per_revolution);
    if (sound.cut_every > 0 && revolution % static_cast<std::size_t>(sound.cut_every) ==
                                   static_cast<std::size_t>(sound.cut_every - 1)) {
        return true;
    }
    if (sound.limiter_fire > 0 && sound.limiter_cut > 0) {
        const auto cycle = static_cast<std::size_t>(sound.limiter_fire + sound.limiter_cut);
        return revolution % cycle >= static_cast<std::size_t>(sound.limiter_fire);
    }
    return false;
}

inline double Rms(const std::vector<double>& values) {
    double power = 0;
    for (double value : values) power += value * value;
    return values.empty() ? 0 : std::sqrt(power / static_cast<double>(values.size()));
}

inline std::vector<double> OtherEngineSound(const OtherEngine& other, double seconds, double rate,
                                            std::size_t size, std::uint32_t seed) {
    const std::vector<double> times =
        PulseTimes(seconds, other.pulses_per_revolution, other.jitter, seed * 104729u + 7u,
                   [&](double) { return other.rpm; });
    std::vector<double> pulses(size + 1, 0.0);
    for (double t : times) AddPulse(pulses, t * rate, 1.0);
    std::vector<double> sound(size, 0.0);
    for (const Resonance& resonance : other.resonances) AddRinging(pulses, resonance, rate, sound);
    return sound;
}

inline void ApplyCapture(const Capture& capture, double rate, std::uint32_t seed,
                         std::vector<double>& values) {
    if (capture.high_pass_hz > 0) HighPass(values, capture.high_pass_hz, rate);
    if (capture.gain_swing_db > 0 && capture.gain_swing_hz > 0) {
        std::mt19937 random(seed * 31337u + 5u);
        const double phase =
            std::uniform_real_distribution<double>(0, 2 * std::numbers::pi)(random);
        for (std::size_t n = 0; n < values.size(); ++n) {
            const double t = static_cast<double>(n) / rate;
            const double db = capture.gain_swing_db / 2 *
                              std::sin(2 * std::numbers::pi * capture.gain_swing_hz * t + phase);
            values[n] *= std::pow(10, db / 20);
        }
    }
    if (capture.clip_at > 0) {
        double peak = 0;
        for (double value : values) peak = std::max(peak, std::abs(value));
        const double level = capture.clip_at * peak;
        for (double& value : values) value = std::clamp(value, -level, level);
    }
}

}  // namespace detail

inline std::vector<float> MakeEngineSound(const EngineSound& sound) {
    const double rate = sound.sample_rate;
    const auto size = static_cast<std::size_t>(sound.seconds * rate);
    std::vector<double> engine(size, 0.0);
    std::mt19937 random(sound.seed * 7919u + 13u);
    std::uniform_real_distribution<double> uniform(0, 1);
    std::normal_distribution<double> gauss(0, 1);
    const std::vector<double> times = PulseTimes(sound);

    if (sound.engine && sound.harmonics.empty()) {
        std::vector<double> pulses(size + 1, 0.0);
        for (std::size_t i = 0; i < times.size(); ++i) {
            // The misfire's draw first, for every pulse, so that the other choices leave the
            // misfires where they were.
            if (uniform(random) < sound.misfires) continue;
            if (detail::SparkCut(sound, i)) continue;
            const double loudness = i % 2 == 1 ? sound.every_other_pulse : 1.0;
            detail::AddPulse(pulses, times[i] * rate, loudness);
        }
        for (const Resonance& resonance : sound.resonances) {
            AddRinging(pulses, resonance, rate, engine);
        }
    } else if (sound.engine) {
        // The pulses' phase, from their times, and the harmonics locked to it.
        std::vector<double> phases;
        for (std::size_t k = 0; k < sound.harmonics.size(); ++k) {
            phases.push_back(2 * std::numbers::pi * uniform(random));
        }
        std::size_t pulse = 0;
        for (std::size_t n = 0; n < size; ++n) {
            const double t = static_cast<double>(n) / rate;
            while (pulse + 2 < times.size() && times[pulse + 1] <= t) ++pulse;
            const double start = times[pulse];
            const double length = times[pulse + 1] - start;
            const double turn = static_cast<double>(pulse) + (t - start) / length;
            for (std::size_t k = 0; k < sound.harmonics.size(); ++k) {
                engine[n] +=
                    sound.harmonics[k] *
                    std::sin(2 * std::numbers::pi * static_cast<double>(k + 1) * turn + phases[k]);
            }
        }
    }

    const double engine_rms = detail::Rms(engine);
    const double rms = sound.engine && engine_rms > 0 ? engine_rms : 0.1;

    if (sound.engine && sound.other_engine) {
        const std::vector<double> other =
            detail::OtherEngineSound(*sound.other_engine, sound.seconds, rate, size, sound.seed);
        const double other_rms = detail::Rms(other);
        const double scale =
            other_rms > 0 ? rms * std::pow(10, sound.other_engine->loudness_db / 20) / other_rms
                          : 0;
        for (std::size_t n = 0; n < size; ++n) engine[n] += scale * other[n];
    }

    const double noise = std::isinf(sound.snr_db) ? 0 : rms / std::pow(10, sound.snr_db / 20);
    const std::vector<double> coloured =
        sound.noise_colour == NoiseColour::kWhite || noise == 0
            ? std::vector<double>()
            : ColouredNoise(sound.noise_colour, size, rate, sound.seed * 7717u + 3u);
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
    // Hum at the stated RMS: its harmonics at 1/k^falloff, each with a phase of its own.
    std::vector<double> hum_frequencies, hum_amplitudes;
    double hum_power = 0;
    for (int k = 0; k < sound.hum_harmonics; ++k) {
        const double harmonic = sound.hum_even ? k + 1 : 2 * k + 1;
        if (harmonic * sound.hum_hz >= 0.5 * rate) break;
        hum_frequencies.push_back(harmonic * sound.hum_hz);
        hum_amplitudes.push_back(std::pow(k + 1, -sound.hum_falloff));
        hum_power += hum_amplitudes.back() * hum_amplitudes.back();
    }
    const double hum = hum_power > 0 ? sound.hum * rms * std::sqrt(2 / hum_power) : 0;
    std::vector<double> tone_phases;
    std::mt19937 tone_random(sound.seed * 6007u + 11u);
    for (std::size_t i = 0; i < sound.tones.size(); ++i) {
        tone_phases.push_back(
            std::uniform_real_distribution<double>(0, 2 * std::numbers::pi)(tone_random));
    }

    std::vector<double> out(size);
    for (std::size_t n = 0; n < size; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double two_pi_t = 2 * std::numbers::pi * t;
        // The white noise's draw is made for every sample, noise or not, as it always was.
        const double white = gauss(random);
        double value = engine[n] + rumble[n] + noise * (coloured.empty() ? white : coloured[n]);
        for (std::size_t k = 0; k < hum_frequencies.size(); ++k) {
            value += hum * hum_amplitudes[k] *
                     std::sin(two_pi_t * hum_frequencies[k] + static_cast<double>(k));
        }
        value += sound.tone * rms * std::sqrt(2.0) * std::sin(two_pi_t * sound.tone_hz);
        for (std::size_t i = 0; i < sound.tones.size(); ++i) {
            value += sound.tones[i].loudness * rms * std::sqrt(2.0) *
                     std::sin(two_pi_t * sound.tones[i].frequency + tone_phases[i]);
        }
        out[n] = value;
    }
    detail::ApplyCapture(sound.capture, rate, sound.seed, out);
    return std::vector<float>(out.begin(), out.end());
}

}  // namespace otacky::testing
