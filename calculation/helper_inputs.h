// The inputs of the helpers beside the calculator (the roll-out, the chain, the speedometer): read
// as the calculator reads a field, but a text they cannot use fails with what went wrong and in
// which input, which each front end words in its own language. They are the rider's own
// measurements; the calculator's six fields keep the window's own messages.
#pragma once

#include <string>
#include <string_view>

#include "calculation/number/failures.h"
#include "calculation/number/number_text.h"

namespace otacky {

// What a helper could not do, and where. An EConvertError, as a text the calculator cannot
// convert is; what() is for logs, not for the rider.
class HelperFailure : public EConvertError {
  public:
    enum class Problem {
        // An input's text is not a number, or not one the input accepts.
        kUnusableInput,
        // The text is not a tyre size as its sidewall has it.
        kNotATyreSize,
        // The chain on the bike does not reach around its own pinion and sprocket.
        kChainTooShort,
        // A result does not fit what can be written.
        kResultOutOfRange,
    };

    // `where` names the input (or the result) as the command's documentation does; `typed` is the
    // input's text ("" for a result).
    HelperFailure(Problem problem, std::string_view where, std::string_view typed);

    Problem problem() const { return problem_; }
    const std::string& where() const { return where_; }
    const std::string& typed() const { return typed_; }

  private:
    Problem problem_;
    std::string where_;
    std::string typed_;
};

// A problem's two names, both from one table: `key`, by which the front ends key their words
// ("CHAIN_TOO_SHORT"), and `description`, as what() has it for logs ("chain too short").
struct ProblemNames {
    const char* key;
    const char* description;
};

ProblemNames NamesOf(HelperFailure::Problem problem);

struct HelperField {
    enum class Accepts { kAboveZero, kWholeAboveZero, kZeroOrMore };
    // The input's name in a HelperFailure.
    std::string_view name;
    Accepts accepts;
};

// The number of `text` for `field`; HelperFailure (kUnusableInput) when the text does not
// convert, is out of the Double range or is not a number the field accepts.
Extended ReadHelperInput(std::string_view text, const HelperField& field, NumberFormat format);

// The failure for a helper's result that cannot be written (too large to round, or no larger
// than nothing where a length is wanted): `what` names the result.
HelperFailure ResultOutOfRange(std::string_view what);

}  // namespace otacky
