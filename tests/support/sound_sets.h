// Two sets of engine sounds drawn at random (seeded) from the generator, to score the reading by
// ear on: the development set, to tune on, and the held-back set, drawn with another seed and from
// other distributions (other speeds, mufflers, noise, sample rates), NEVER to be tuned on: it is
// there to show whether what was tuned on the first set holds for sounds it has not seen. Each
// case belongs to a family of difficulties ("steady single", "misfires", "second engine
// louder", …).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calculation/sound/engine_by_ear.h"
#include "support/engine_sound.h"

namespace otacky::testing {

enum class SetKind { kDevelopment, kHeldBack };

inline const char* SetName(SetKind kind) {
    return kind == SetKind::kDevelopment ? "development" : "held-back";
}

inline constexpr const char* kSteadySingle = "steady single";
inline constexpr const char* kWeakAlternatePulse = "weak alternate pulse";
inline constexpr const char* kMisfires = "misfires";
inline constexpr const char* kSparkCut = "spark cut";
inline constexpr const char* kSecondEngineQuieter = "second engine quieter";
inline constexpr const char* kSecondEngineLouder = "second engine louder";
inline constexpr const char* kToneBetweenHarmonics = "tone between harmonics";
inline constexpr const char* kHumAtEngineRate = "hum at the engine's rate";
inline constexpr const char* kRampBlip = "ramp/blip";
inline constexpr const char* kCaptureChain = "capture chain";
inline constexpr const char* kTwinTwoStroke = "twin two-stroke";
inline constexpr const char* kFourStrokeSingle = "four-stroke single";

struct SoundCase {
    std::string name;
    std::string family;
    EngineSound sound;
    sound::EngineSpeedRange range;
    // What the rider sets on the page, and how long the sound is: the sound's own.
    double PulsesPerRevolution() const { return sound.pulses_per_revolution; }
    double Seconds() const { return sound.seconds; }
};

namespace detail {

// How a set is drawn: the two sets differ in every one of these.
struct SetDraw {
    std::uint32_t seed;
    double seconds;
    int steady_cases;
    int cases_per_family;
    bool log_uniform_speeds;  // otherwise uniform in rpm
    int fewest_resonances, most_resonances;
    double lowest_q, highest_q;
    double lowest_snr_db;
    bool snr_towards_lowest;  // the SNR drawn as the square of a uniform share: more hard cases
    double hum_chance;
    double most_jitter;
    std::vector<double> sample_rates;  // of all families but the capture chain's
    bool any_capture_rate;  // the capture chain at any whole rate, not only the usual ones
};

inline SetDraw DrawOf(SetKind kind) {
    if (kind == SetKind::kDevelopment) {
        return {20240601, 3.0,   40,  14,    true,           1,    3, 1.5, 15,
                6,        false, 0.4, 0.015, {44100, 48000}, false};
    }
    return {77130419, 2.5, 40, 12,   false, 2,    4,
            3,        15,  6,  true, 0.5,   0.02, {22050, 32000, 44100, 48000, 96000},
            true};
}

class Drawer {
  public:
    explicit Drawer(const SetDraw& draw) : draw_(draw), random_(draw.seed) {}

    double Uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(random_);
    }
    double LogUniform(double a, double b) { return std::exp(Uniform(std::log(a), std::log(b))); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    int Whole(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random_); }
    template <typename T>
    T Pick(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(Whole(0, static_cast<int>(values.size()) - 1))];
    }
    std::uint32_t Seed() { return static_cast<std::uint32_t>(random_()); }

    double Speed(double lowest, double highest) {
        return draw_.log_uniform_speeds ? LogUniform(lowest, highest) : Uniform(lowest, highest);
    }

    // A muffler: resonances from 60 Hz to 3 kHz, the first the loudest, Q up to 15 (the highest
    // ring for longer than a revolution). A resonator rung by a pulse swings by its gain over the
    // sine of its angle a sample, so the gain is scaled by that sine: each resonance then rings as
    // loud as drawn, whatever its frequency and the sample rate.
    std::vector<Resonance> Muffler(double sample_rate) {
        std::vector<Resonance> resonances;
        const int count = Whole(draw_.fewest_resonances, draw_.most_resonances);
        for (int i = 0; i < count; ++i) {
            const double frequency = LogUniform(60, 3000);
            const double loudness = i == 0 ? 1.0 : Uniform(0.2, 1.0);
            resonances.push_back(
                {frequency, Uniform(draw_.lowest_q, draw_.highest_q),
                 loudness * std::sin(2 * std::numbers::pi * frequency / sample_rate)});
        }
        return resonances;
    }

    double SnrDb(double lowest, double highest) {
        const double share = Uniform(0, 1);
        return lowest + (highest - lowest) * (draw_.snr_towards_lowest ? share * share : share);
    }

    // An engine as the steady families have it, at `rpm`: a muffler, a little jitter, noise of any
    // colour at 6–20 dB, and hum or not; at one of the set's usual sample rates unless given one.
    EngineSound Engine(double rpm, double pulses_per_revolution = 1, double sample_rate = 0) {
        EngineSound sound;
        sound.seconds = draw_.seconds;
        sound.sample_rate = sample_rate > 0 ? sample_rate : Pick(draw_.sample_rates);
        sound.rpm = rpm;
        sound.pulses_per_revolution = pulses_per_revolution;
        sound.resonances = Muffler(sound.sample_rate);
        sound.jitter = Uniform(0, draw_.most_jitter);
        sound.snr_db = SnrDb(draw_.lowest_snr_db, 20);
        sound.noise_colour =
            Pick(std::vector{NoiseColour::kWhite, NoiseColour::kPink, NoiseColour::kBrown});
        if (Chance(draw_.hum_chance)) Hum(sound);
        sound.seed = Seed();
        return sound;
    }

    void Hum(EngineSound& sound) {
        sound.hum = Uniform(0.2, 1.2);
        sound.hum_hz = Chance(0.5) ? 50 : 60;
        sound.hum_harmonics = Whole(1, 6);
        sound.hum_even = Chance(0.5);
        sound.hum_falloff = Uniform(0.5, 2);
    }

    // The whole range mostly; idle for a slow engine, or ±30 % around the speed, now and then.
    sound::EngineSpeedRange Range(double rpm) {
        const double which = Uniform(0, 1);
        if (which < 0.7) return sound::kWholeRange;
        if (which < 0.85 && rpm <= 0.9 * sound::kIdleRange.highest_rpm) return sound::kIdleRange;
        return {std::max(sound::kLowestEngineSpeed, 0.7 * rpm),
                std::min(sound::kHighestEngineSpeed, 1.3 * rpm)};
    }

    const SetDraw& draw() const { return draw_; }

  private:
    SetDraw draw_;
    std::mt19937 random_;
};

inline const char* ColourName(NoiseColour colour) {
    switch (colour) {
        case NoiseColour::kWhite:
            return "white";
        case NoiseColour::kPink:
            return "pink";
        case NoiseColour::kBrown:
            return "brown";
    }
    return "?";
}

// A case's name: its family, its number and what sets it apart.
inline std::string CaseName(const std::string& family, int number, const EngineSound& s) {
    char text[512];
    int used = std::snprintf(text, sizeof text, "%s %02d: %.0f rpm", family.c_str(), number, s.rpm);
    const auto add = [&](const char* format, auto... values) {
        used += std::snprintf(text + used, sizeof text - static_cast<std::size_t>(used), format,
                              values...);
    };
    for (std::size_t i = 1; i < s.speed_profile.size(); ++i) add("→%.0f", s.speed_profile[i].rpm);
    if (s.pulses_per_revolution != 1) add(" ×%g/rev", s.pulses_per_revolution);
    if (!std::isinf(s.snr_db)) add(", %.1f dB %s", s.snr_db, ColourName(s.noise_colour));
    add(", %zu res", s.resonances.size());
    if (s.every_other_pulse != 1) add(", alternate %.2f", s.every_other_pulse);
    if (s.misfires > 0) add(", misfires %.0f %%", 100 * s.misfires);
    if (s.cut_every > 0) add(", cut every %d", s.cut_every);
    if (s.limiter_fire > 0) add(", limiter %d/%d", s.limiter_fire, s.limiter_cut);
    if (s.other_engine) {
        add(", other %.0f rpm at %+.1f dB", s.other_engine->rpm, s.other_engine->loudness_db);
    }
    for (const Tone& tone : s.tones) add(", tone %.0f Hz", tone.frequency);
    if (s.hum > 0) add(", hum %.0f Hz ×%d", s.hum_hz, s.hum_harmonics);
    if (s.capture.high_pass_hz > 0) add(", high-pass %.0f Hz", s.capture.high_pass_hz);
    if (s.capture.gain_swing_db > 0) {
        add(", gain ±%.1f dB at %.1f Hz", s.capture.gain_swing_db / 2, s.capture.gain_swing_hz);
    }
    if (s.capture.clip_at > 0) add(", clipped at %.2f", s.capture.clip_at);
    add(", %.0f Hz", s.sample_rate);
    return text;
}

// Whether two pulse rates are near a ratio of small whole numbers, which a reading could take for
// a half or a double of each other.
inline bool NearSimpleRatio(double a, double b) {
    for (int p = 1; p <= 4; ++p) {
        for (int q = 1; q <= 4; ++q) {
            const double ratio = static_cast<double>(p) / q;
            if (std::abs(a / b - ratio) < 0.05 * ratio) return true;
        }
    }
    return false;
}

}  // namespace detail

// `development_seed`, when given, draws another development set of the same kind: more sounds to
// develop on. The held-back set has one seed only.
inline std::vector<SoundCase> DrawSoundSet(SetKind kind,
                                           std::optional<std::uint32_t> development_seed = {}) {
    detail::SetDraw how_drawn = detail::DrawOf(kind);
    if (development_seed && kind == SetKind::kDevelopment) how_drawn.seed = *development_seed;
    detail::Drawer draw(how_drawn);
    const detail::SetDraw& how = draw.draw();
    std::vector<SoundCase> cases;
    const auto add = [&](const char* family, const EngineSound& sound,
                         sound::EngineSpeedRange range) {
        int number = 1;
        for (const SoundCase& other : cases) number += other.family == family ? 1 : 0;
        cases.push_back({detail::CaseName(family, number, sound), family, sound, range});
    };
    const int n = how.cases_per_family;

    for (int i = 0; i < how.steady_cases; ++i) {
        const double rpm = draw.Speed(900, 12000);
        EngineSound sound = draw.Engine(rpm);
        add(kSteadySingle, sound, draw.Range(rpm));
    }
    for (int i = 0; i < n; ++i) {
        const double rpm = draw.Speed(900, 12000);
        EngineSound sound = draw.Engine(rpm);
        sound.every_other_pulse =
            kind == SetKind::kDevelopment ? draw.Uniform(0.3, 0.8) : draw.Uniform(0.2, 0.7);
        add(kWeakAlternatePulse, sound, draw.Range(rpm));
    }
    for (int i = 0; i < n; ++i) {
        const double rpm = draw.Speed(900, 12000);
        EngineSound sound = draw.Engine(rpm);
        sound.misfires = draw.Uniform(0.05, 0.5);
        add(kMisfires, sound, draw.Range(rpm));
    }
    for (int i = 0; i < n; ++i) {
        const double rpm = draw.Speed(3000, 12000);
        EngineSound sound = draw.Engine(rpm);
        if (i % 2 == 0) {
            // Not every second revolution: an engine that fires on every other turn sounds
            // exactly as one at half its speed that fires on every turn, and no listener can
            // tell them apart.
            sound.cut_every =
                kind == SetKind::kDevelopment ? draw.Whole(3, 5) : draw.Pick(std::vector{3, 4, 6});
        } else {
            sound.limiter_fire = draw.Whole(3, 10);
            sound.limiter_cut = draw.Whole(1, 4);
        }
        add(kSparkCut, sound, draw.Range(rpm));
    }
    for (const bool louder : {false, true}) {
        for (int i = 0; i < n; ++i) {
            const double rpm = draw.Speed(900, 12000);
            EngineSound sound = draw.Engine(rpm);
            OtherEngine other;
            do {
                other.rpm = draw.Speed(900, 12000);
            } while (detail::NearSimpleRatio(other.rpm, rpm));
            other.resonances = draw.Muffler(sound.sample_rate);
            other.jitter = draw.Uniform(0, how.most_jitter);
            if (kind == SetKind::kDevelopment) {
                other.loudness_db = louder ? draw.Uniform(3, 10) : draw.Uniform(-12, -3);
            } else {
                other.loudness_db = louder ? draw.Uniform(2, 12) : draw.Uniform(-15, -2);
            }
            sound.other_engine = other;
            add(louder ? kSecondEngineLouder : kSecondEngineQuieter, sound, sound::kWholeRange);
        }
    }
    for (int i = 0; i < n; ++i) {
        const double rpm = draw.Speed(900, 12000);
        EngineSound sound = draw.Engine(rpm);
        const double pulse_hz = rpm / 60;
        const int tones = draw.Whole(1, 2);
        for (int k = 0; k < tones; ++k) {
            const double between = kind == SetKind::kDevelopment ? 0.5 : draw.Uniform(0.3, 0.7);
            const double frequency = (draw.Whole(1, 6) + between) * pulse_hz;
            if (frequency < 0.45 * sound.sample_rate) sound.tones.push_back({frequency, 1.0});
        }
        add(kToneBetweenHarmonics, sound, draw.Range(rpm));
    }
    for (int i = 0; i < n; ++i) {
        const double hum_hz = i % 2 == 0 ? 50 : 60;
        const double pulses = draw.Pick(std::vector{1.0, 1.0, 2.0, 0.5});
        const double rpm = hum_hz * 60 / pulses;
        EngineSound sound = draw.Engine(rpm, pulses);
        draw.Hum(sound);
        sound.hum_hz = hum_hz;
        sound.hum = draw.Uniform(0.3, 1.5);
        add(kHumAtEngineRate, sound, draw.Range(rpm));
    }
    for (int i = 0; i < n; ++i) {
        // Blips up and back down at up to 10 000 rpm a second, and slower ramps either way.
        const double from = draw.Uniform(1200, 3000);
        const double peak = std::min(11000.0, from + draw.Uniform(2500, 6000));
        EngineSound sound = draw.Engine(from);
        const double start = draw.Uniform(0.5, 0.8);
        if (i % 3 != 2) {
            const double up = (peak - from) / draw.Uniform(5000, 10000);
            const double hold = draw.Uniform(0, 0.3);
            const double down = (peak - from) / draw.Uniform(5000, 10000);
            sound.speed_profile = {{start, from},
                                   {start + up, peak},
                                   {start + up + hold, peak},
                                   {start + up + hold + down, from}};
        } else {
            const double rate = draw.Uniform(500, 3000);
            const double end = std::min(peak, from + rate * (how.seconds - start));
            const bool up = draw.Chance(0.5);
            sound.rpm = up ? from : end;
            sound.speed_profile = {{start, up ? from : end},
                                   {start + (end - from) / rate, up ? end : from}};
        }
        add(kRampBlip, sound, sound::kWholeRange);
    }
    for (int i = 0; i < n; ++i) {
        const double rpm = draw.Speed(900, 12000);
        const double sample_rate = how.any_capture_rate
                                       ? draw.Whole(8000, 96000)
                                       : draw.Pick(std::vector<double>{8000, 11025, 16000, 22050,
                                                                       32000, 44100, 48000, 96000});
        EngineSound sound = draw.Engine(rpm, 1, sample_rate);
        sound.capture.high_pass_hz = draw.Uniform(100, 300);
        if (draw.Chance(0.7)) {
            sound.capture.gain_swing_db = draw.Uniform(3, 12);
            sound.capture.gain_swing_hz = draw.Uniform(0.3, 3);
        }
        if (draw.Chance(0.5)) sound.capture.clip_at = draw.Uniform(0.3, 0.9);
        add(kCaptureChain, sound, draw.Range(rpm));
    }
    for (const double pulses : {sound::kTwinTwoStroke, sound::kSingleFourStroke}) {
        for (int i = 0; i < n; ++i) {
            const double rpm = draw.Speed(900, 12000);
            EngineSound sound = draw.Engine(rpm, pulses);
            add(pulses == sound::kTwinTwoStroke ? kTwinTwoStroke : kFourStrokeSingle, sound,
                draw.Range(rpm));
        }
    }
    return cases;
}

}  // namespace otacky::testing
