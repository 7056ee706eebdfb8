// The tyre and chain commands' cases as the case file holds them
// (tests/golden/tyre_chain_cases.tsv, replayed natively and through the web module): one case a
// line, tab-separated and escaped as the golden file is: the command ("tyre", "rollout", "chain"
// or "truespeed"), the decimal separator, its texts, then the outcome as the module gives it: the
// kind
// ("OK" or the failure's class), the text (the result the field takes, or the message), and the
// command's other texts ("" after a failure).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "calculation/chain.h"
#include "calculation/series.h"
#include "calculation/speedometer.h"
#include "calculation/tyre.h"
#include "support/golden_file.h"

namespace otacky::testing {

// How many texts each command takes.
inline const std::map<std::string, std::size_t> kCaseCommandTexts = {
    {"tyre", 1}, {"rollout", 2}, {"chain", 6}, {"truespeed", 3}};

// The outcome columns of a case, as the module gives them, in `format`.
inline std::vector<std::string> CaseOutcome(const std::string& command,
                                            const std::vector<std::string>& texts,
                                            NumberFormat format) {
    try {
        if (command == "tyre") {
            const TyreCircumferences tyre = TyreCircumference(texts[0], format);
            return {"OK", tyre.rolling, tyre.free, tyre.rolling};
        }
        if (command == "rollout") return {"OK", RollOutCircumference(texts[0], texts[1], format)};
        if (command == "truespeed") {
            const TrueSpeedResult speed = TrueSpeed(texts[0], texts[1], texts[2], format);
            return {"OK", speed.speed, speed.error_percent};
        }
        const ChainForPair chain =
            ChainLinks(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], format);
        return {"OK", chain.links, chain.centre, chain.links, chain.shift.value_or("")};
    } catch (const Exception& failure) {
        std::vector<std::string> outcome = {
            kKindNames[static_cast<std::size_t>(OutcomeOf(failure))], failure.what()};
        const std::size_t others = command == "tyre"        ? 2
                                   : command == "chain"     ? 3
                                   : command == "truespeed" ? 1
                                                            : 0;
        outcome.resize(2 + others);
        return outcome;
    }
}

}  // namespace otacky::testing
