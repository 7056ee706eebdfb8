// Outcomes as JavaScript sees them, for both of the page's modules that run the core's commands
// (the calculation's and the helpers'): a plain object { kind, text, ... }, its kind named as the
// page's code names it, and a helper's failure with what went wrong and where.
#pragma once

#include <emscripten/val.h>

#include <initializer_list>
#include <string>

#include "calculation/helper_inputs.h"
#include "calculation/number/failures.h"
#include "calculation/number/outcome.h"

namespace otacky::web {
// Each module includes these once, as its own: kept internal, they are inlined and laid out as the
// module's other functions are (the calculation's module stays as small as before).
namespace {

inline emscripten::val Outcome(const char* kind, const std::string& text) {
    emscripten::val outcome = emscripten::val::object();
    outcome.set("kind", kind);
    outcome.set("text", text);
    return outcome;
}

// The kind of an outcome as JavaScript sees it.
inline const char* OutcomeName(PointOutcome outcome) {
    switch (outcome) {
        case PointOutcome::kResult:
            return "OK";
        case PointOutcome::kNoResult:
            return "NONE";
        case PointOutcome::kConvertError:
            return "EConvertError";
        case PointOutcome::kZeroDivide:
            return "EZeroDivide";
        case PointOutcome::kInvalidOp:
            return "EInvalidOp";
        case PointOutcome::kOverflow:
            return "EOverflow";
    }
    return "";
}

// A helper's failed command, as { kind, text, ... }: its kind, what went wrong (problem) and where
// (the input's or the result's name) with the text typed there, which the page words, and text
// the failure's description for logs; the command's other `fields` "" (and those three too, where
// listed, for a failure that is no helper's). One function for every helper: a module has it once.
inline emscripten::val FailedHelper(const Exception& failure,
                                    std::initializer_list<const char*> fields) {
    emscripten::val outcome = Outcome(OutcomeName(OutcomeOf(failure)), failure.what());
    for (const char* field : fields) outcome.set(field, "");
    // Every failure of a helper is one; should another come, the page shows its description.
    if (const auto* helper = dynamic_cast<const HelperFailure*>(&failure)) {
        outcome.set("problem", NamesOf(helper->problem()).key);
        outcome.set("where", helper->where());
        outcome.set("typed", helper->typed());
    }
    return outcome;
}

// A helper's command, as { kind, text, ... }: kind "OK" and what `shown` sets from the result, or
// the failure (see FailedHelper).
template <typename Command, typename Shown>
emscripten::val RunHelperCommand(Command command, Shown shown,
                                 std::initializer_list<const char*> fields) {
    try {
        emscripten::val outcome = Outcome(OutcomeName(PointOutcome::kResult), "");
        shown(outcome, command());
        return outcome;
    } catch (const Exception& failure) {
        return FailedHelper(failure, fields);
    }
}

}  // namespace
}  // namespace otacky::web
