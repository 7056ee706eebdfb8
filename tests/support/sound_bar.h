// The bar a set's score must clear, one check a row, each saying which cases fall short and why:
// no sure reading more than 3 % off; of the sure readings at least 99 % within 1 %; and every
// steady single engine at 6 dB or better sure in at least 95 % of its blocks from 0.7 s on, its
// first sure reading within 0.7 s.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/sound_score.h"
#include "support/sound_sets.h"

namespace otacky::testing {

inline constexpr double kLeastWithinShare = 0.99;
inline constexpr double kLeastSteadySureShare = 0.95;
inline constexpr double kLatestFirstSure = 0.7;
inline constexpr double kLeastSteadySnrDb = 6;

struct BarCheck {
    const char* name;
    // A line for each way the score falls short; none when it clears the check.
    std::function<std::vector<std::string>(const SetScore&)> shortfalls;
};

namespace detail {

template <typename... Values>
std::string Formatted(const char* format, Values... values) {
    char text[640];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// A line a case: how many of its sure readings are wrong, of which kinds, and the first of them
// (the table printed beside lists them all).
inline std::vector<std::string> WrongReadings(const SetScore& score) {
    std::vector<std::string> lines;
    for (const CaseScore& one : score.cases) {
        if (one.wrong_readings.empty()) continue;
        std::map<std::string, int> kinds;
        for (const WrongReading& wrong : one.wrong_readings) ++kinds[wrong.kind];
        std::string kind_counts;
        for (const auto& [kind, count] : kinds) {
            kind_counts += (kind_counts.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
        }
        const WrongReading& first = one.wrong_readings.front();
        lines.push_back(Formatted(
            "%s: %d of %d sure readings wrong (%s), the first at %.1f s: read %.0f rpm, truth "
            "%.0f–%.0f rpm",
            one.name.c_str(), one.wrong, one.sure, kind_counts.c_str(), first.end_seconds,
            first.rpm, first.truth.lowest_rpm, first.truth.highest_rpm));
    }
    return lines;
}

inline std::vector<std::string> FewWithin(const SetScore& score) {
    int sure = 0, within = 0;
    for (const CaseScore& one : score.cases) {
        sure += one.sure;
        within += one.within;
    }
    if (sure == 0 || within >= kLeastWithinShare * sure) return {};
    std::vector<std::string> lines = {
        Formatted("%d of %d sure readings within 1 %% (%.2f %%), fewer than %.0f %%", within, sure,
                  100.0 * within / sure, 100 * kLeastWithinShare)};
    for (const CaseScore& one : score.cases) {
        if (one.within < one.sure) {
            lines.push_back(Formatted("%s: %d of %d sure readings more than 1 %% off",
                                      one.name.c_str(), one.sure - one.within, one.sure));
        }
    }
    return lines;
}

inline std::vector<std::string> SteadyShortfalls(const SetScore& score) {
    std::vector<std::string> lines;
    for (const CaseScore& one : score.cases) {
        if (one.family != kSteadySingle || !(one.snr_db >= kLeastSteadySnrDb)) continue;
        if (one.SettledSureShare() < kLeastSteadySureShare) {
            lines.push_back(Formatted("%s: sure in %d of %d blocks from %.1f s on (%.0f %%)",
                                      one.name.c_str(), one.settled_sure, one.settled_blocks,
                                      kSettledFrom, 100 * one.SettledSureShare()));
        }
        if (one.first_sure < 0) {
            lines.push_back(Formatted("%s: never sure", one.name.c_str()));
        } else if (one.first_sure > kLatestFirstSure + 1e-9) {
            lines.push_back(
                Formatted("%s: first sure at %.1f s", one.name.c_str(), one.first_sure));
        }
    }
    return lines;
}

}  // namespace detail

inline const std::vector<BarCheck>& TheBar() {
    static const std::vector<BarCheck> checks = {
        {"no sure reading more than 3 % off", detail::WrongReadings},
        {"at least 99 % of sure readings within 1 %", detail::FewWithin},
        {"steady single engines sure in 95 % of their blocks from 0.7 s on, first within 0.7 s",
         detail::SteadyShortfalls},
    };
    return checks;
}

}  // namespace otacky::testing
