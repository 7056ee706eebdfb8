// The helpers' inputs (see helper_inputs.h).
#include "calculation/helper_inputs.h"

#include <cmath>
#include <utility>

#include "calculation/command_steps.h"
#include "calculation/number/extended_bits.h"

namespace otacky {
namespace {

bool Accepted(double value, HelperField::Accepts accepts) {
    switch (accepts) {
        case HelperField::Accepts::kAboveZero:
            return value > 0;
        case HelperField::Accepts::kWholeAboveZero:
            // A whole number equals its own floor: 15 passes, while 2.5 floors to 2 and is
            // refused.
            return value > 0 && std::floor(value) == value;
        // -0 passes this comparison as well, since -0 >= 0 holds; ReadHelperInput turns it away by
        // its sign bit.
        case HelperField::Accepts::kZeroOrMore:
            return value >= 0;
    }
    return false;
}

}  // namespace

ProblemNames NamesOf(HelperFailure::Problem problem) {
    switch (problem) {
        case HelperFailure::Problem::kUnusableInput:
            return {"UNUSABLE_INPUT", "unusable"};
        case HelperFailure::Problem::kNotATyreSize:
            return {"NOT_A_TYRE_SIZE", "not a tyre size"};
        case HelperFailure::Problem::kChainTooShort:
            return {"CHAIN_TOO_SHORT", "chain too short"};
        case HelperFailure::Problem::kResultOutOfRange:
            return {"RESULT_OUT_OF_RANGE", "out of range"};
    }
    // Empty strings, not null: the HelperFailure constructor appends the description to a
    // std::string.
    return {"", ""};
}

// "links: chain too short [30]": what(), for logs and the test cases' files.
HelperFailure::HelperFailure(Problem problem, std::string_view where, std::string_view typed)
    : EConvertError(EConvertError::Because(std::string(where) + ": " +
                                           NamesOf(problem).description + " [" +
                                           std::string(typed) + "]")),
      problem_(problem),
      where_(where),
      typed_(typed) {}

Extended ReadHelperInput(std::string_view text, const HelperField& field, NumberFormat format) {
    double value = 0;
    bool read = true;
    try {
        value = detail::ReadInput(text, format);
    } catch (const Exception&) {
        // Only noted here, so that a text that does not convert and a number the field refuses end
        // in the same throw below.
        read = false;
    }
    // A NaN or -0 is never accepted: Accepted() compares.
    if (read && Accepted(value, field.accepts) && !(value == 0 && std::signbit(value))) {
        // Widened from the stored Double: 0.1 goes on as the Double nearest to it, not as the
        // Extended nearest to 0.1.
        return detail::FromDouble(value);
    }
    throw HelperFailure(HelperFailure::Problem::kUnusableInput, field.name, text);
}

// Returns the failure without throwing it, so the caller has to throw. With no typed text, what()
// ends in "out of range []".
HelperFailure ResultOutOfRange(std::string_view what) {
    return HelperFailure(HelperFailure::Problem::kResultOutOfRange, what, "");
}

}  // namespace otacky
