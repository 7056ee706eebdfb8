// Scores the tracker on a set of engine sounds as the page runs it: a reading every tenth of a
// second of sound from the start, each given the latest sound up to then, held against the true
// crankshaft speed of the engine listened to over the tracker's block. Counts per case, per family
// and per set, and prints them as a table, with a line for every wrong reading.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "calculation/sound/tracker.h"
#include "support/engine_sound.h"
#include "support/sound_sets.h"

namespace otacky::testing {

// A reading every this many seconds of sound, as the page reads.
inline constexpr double kReadingInterval = 0.1;
// The least sound each reading is given, in seconds, when the tracker wants less.
inline constexpr double kLeastGiven = 0.6;
// From here on a reading is counted towards the share of sure blocks.
inline constexpr double kSettledFrom = 0.7;
// A sure reading this close to the truth (relative) is within 1 %; one farther than kWrong is
// wrong.
inline constexpr double kWithin = 0.01;
inline constexpr double kWrong = 0.03;

struct WrongReading {
    double end_seconds;
    double rpm;
    SpeedInterval truth;
    std::string kind;  // "half", "double", "third", …, "other engine", "other"
};

struct CaseScore {
    std::string name;
    std::string family;
    double snr_db = 0;
    int blocks = 0;
    int sure = 0;
    int within = 0;          // sure and within 1 %
    int wrong = 0;           // sure and more than 3 % off
    int settled_blocks = 0;  // from kSettledFrom seconds on
    int settled_sure = 0;
    double first_sure = -1;  // seconds from the start of the sound; −1 when never sure
    std::vector<WrongReading> wrong_readings;
    std::map<sound::Doubt, int> settled_doubts;  // why the blocks from kSettledFrom on were unsure

    double SettledSureShare() const {
        return settled_blocks > 0 ? static_cast<double>(settled_sure) / settled_blocks : 0;
    }
};

struct SetScore {
    std::string name;
    std::vector<CaseScore> cases;
};

// How far a reading is from the truth: 0 inside it, the relative distance to the nearer end
// outside.
inline double ReadingError(double rpm, const SpeedInterval& truth) {
    if (rpm < truth.lowest_rpm) return (truth.lowest_rpm - rpm) / truth.lowest_rpm;
    if (rpm > truth.highest_rpm) return (rpm - truth.highest_rpm) / truth.highest_rpm;
    return 0;
}

// What a wrong reading took the engine for.
inline std::string WrongKind(double rpm, const SpeedInterval& truth, const EngineSound& sound) {
    const struct {
        double factor;
        const char* kind;
    } multiples[] = {{0.5, "half"},           {2, "double"},        {1.0 / 3, "third"},
                     {3, "triple"},           {0.25, "quarter"},    {4, "quadruple"},
                     {2.0 / 3, "two thirds"}, {1.5, "three halves"}};
    for (const auto& multiple : multiples) {
        const SpeedInterval scaled{truth.lowest_rpm * multiple.factor,
                                   truth.highest_rpm * multiple.factor};
        if (ReadingError(rpm, scaled) <= kWrong) return multiple.kind;
    }
    if (sound.other_engine &&
        ReadingError(rpm, {sound.other_engine->rpm, sound.other_engine->rpm}) <= kWrong) {
        return "other engine";
    }
    return "other";
}

inline CaseScore ScoreCase(const SoundCase& sound_case) {
    const EngineSound& sound = sound_case.sound;
    const std::vector<float> samples = MakeEngineSound(sound);
    sound::EngineSpeedTracker tracker(sound_case.range, sound.pulses_per_revolution);
    CaseScore score;
    score.name = sound_case.name;
    score.family = sound_case.family;
    score.snr_db = sound.snr_db;
    const double rate = sound.sample_rate;
    for (int k = 1; k * kReadingInterval <= sound.seconds + 1e-9; ++k) {
        const double end_seconds = k * kReadingInterval;
        const auto end =
            std::min(samples.size(), static_cast<std::size_t>(std::llround(end_seconds * rate)));
        const double given_seconds =
            std::min(end_seconds, std::max(tracker.BlockSeconds(), kLeastGiven));
        const auto given =
            std::min(end, static_cast<std::size_t>(std::llround(given_seconds * rate)));
        const sound::Hearing hearing = tracker.Hear(
            std::span<const float>(samples).subspan(end - given, given), rate, end_seconds);
        ++score.blocks;
        const bool settled = end_seconds >= kSettledFrom - 1e-9;
        score.settled_blocks += settled ? 1 : 0;
        if (!hearing.sure && settled) ++score.settled_doubts[hearing.doubt];
        if (!hearing.sure) continue;
        ++score.sure;
        score.settled_sure += settled ? 1 : 0;
        if (score.first_sure < 0) score.first_sure = end_seconds;
        const SpeedInterval truth =
            SpeedsBetween(sound, std::max(0.0, end_seconds - tracker.BlockSeconds()), end_seconds);
        const double error = ReadingError(hearing.rpm, truth);
        if (error <= kWithin) ++score.within;
        if (error > kWrong) {
            ++score.wrong;
            score.wrong_readings.push_back(
                {end_seconds, hearing.rpm, truth, WrongKind(hearing.rpm, truth, sound)});
        }
    }
    return score;
}

inline SetScore ScoreSet(const std::string& name, const std::vector<SoundCase>& cases) {
    SetScore score{name, {}};
    for (const SoundCase& sound_case : cases) score.cases.push_back(ScoreCase(sound_case));
    return score;
}

namespace detail {

inline double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

struct Tally {
    int cases = 0, blocks = 0, sure = 0, within = 0, wrong = 0, never_sure = 0;
    std::vector<double> first_sure;

    void Add(const CaseScore& score) {
        ++cases;
        blocks += score.blocks;
        sure += score.sure;
        within += score.within;
        wrong += score.wrong;
        if (score.first_sure < 0) {
            ++never_sure;
        } else {
            first_sure.push_back(score.first_sure);
        }
    }
};

inline void PrintTallyRow(std::FILE* out, const std::string& label, const Tally& tally) {
    const auto percent = [](int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
    const double median = Median(tally.first_sure);
    const double most = tally.first_sure.empty()
                            ? -1
                            : *std::max_element(tally.first_sure.begin(), tally.first_sure.end());
    std::fprintf(out, "%-24s %5d %7d %7.1f %9.1f %6d %7.1f %6.1f %6d\n", label.c_str(), tally.cases,
                 tally.blocks, percent(tally.sure, tally.blocks), percent(tally.within, tally.sure),
                 tally.wrong, median, most, tally.never_sure);
}

}  // namespace detail

// The set's table: a row a family (in the order they first appear) and one for the whole set;
// then a line for every wrong reading.
inline void PrintScoreTable(const SetScore& score, std::FILE* out = stdout) {
    std::vector<std::string> families;
    std::map<std::string, detail::Tally> tallies;
    detail::Tally whole;
    for (const CaseScore& one : score.cases) {
        if (!tallies.contains(one.family)) families.push_back(one.family);
        tallies[one.family].Add(one);
        whole.Add(one);
    }
    std::fprintf(out, "\nThe %s set: %d cases\n", score.name.c_str(), whole.cases);
    std::fprintf(out, "%-24s %5s %7s %7s %9s %6s %7s %6s %6s\n", "family", "cases", "blocks",
                 "sure %", "1 % of s.", "wrong", "1st med", "1st max", "never");
    for (const std::string& family : families) {
        detail::PrintTallyRow(out, family, tallies[family]);
    }
    detail::PrintTallyRow(out, "all", whole);
    std::fprintf(out,
                 "(1 %% of s.: the share of sure readings within 1 %%; 1st: the first sure "
                 "reading, seconds from the start; never: cases never sure)\n");
    for (const CaseScore& one : score.cases) {
        for (const WrongReading& wrong : one.wrong_readings) {
            std::fprintf(out, "wrong: %s at %.1f s: read %.0f rpm, truth %.0f–%.0f rpm (%s)\n",
                         one.name.c_str(), wrong.end_seconds, wrong.rpm, wrong.truth.lowest_rpm,
                         wrong.truth.highest_rpm, wrong.kind.c_str());
        }
    }
}

}  // namespace otacky::testing
