// A helper's failure as one comparable text, from what it carries, so that a table of cases
// shows what differs.
#pragma once

#include <string>
#include <string_view>

#include "calculation/helper_inputs.h"

namespace otacky {

inline std::string FailureText(HelperFailure::Problem problem, std::string_view where,
                               std::string_view typed = "") {
    constexpr const char* kProblems[] = {"unusable", "not a tyre size", "chain too short",
                                         "out of range"};
    return std::string(where) + ": " + kProblems[static_cast<int>(problem)] + " [" +
           std::string(typed) + "]";
}

// What `call` failed with; "returned" when it did not fail.
template <typename Call>
std::string FailureOf(Call call) {
    try {
        call();
    } catch (const HelperFailure& failure) {
        return FailureText(failure.problem(), failure.where(), failure.typed());
    }
    return "returned";
}

}  // namespace otacky
