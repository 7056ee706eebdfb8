// The helpers' inputs (see helper_inputs.h).
#include "calculation/helper_inputs.h"

#include <cmath>
#include <utility>

#include "calculation/command_steps.h"
#include "calculation/number/extended_bits.h"

namespace otacky {
namespace {

// Only the range is tested here: -0 >= 0 holds, so kZeroOrMore lets -0 through and ReadHelperInput
// has to refuse it by its sign bit.
bool Accepted(double value, HelperField::Accepts accepts) {
    switch (accepts) {
        case HelperField::Accepts::kAboveZero:
            return value > 0;
        case HelperField::Accepts::kWholeAboveZero:
            // 15 passes; 15.5 fails because its floor is 15. The floor of -3 is -3, so the first
            // test is what keeps negative whole numbers out.
            return value > 0 && std::floor(value) == value;
        case HelperField::Accepts::kZeroOrMore:
            return value >= 0;
    }
    return false;
}

std::string WithSeparator(std::string_view example, NumberFormat format) {
    std::string text(example);
    for (char& c : text) {
        // With "." as the separator, "2,5" becomes "2.5". Every comma is replaced, so an example
        // cannot use one for grouping.
        if (c == ',') c = format.decimal_separator;
    }
    return text;
}

}  // namespace

Extended ReadHelperInput(std::string_view text, const HelperField& field, NumberFormat format) {
    double value = 0;
    bool read = true;
    try {
        value = detail::ReadInput(text, format);
    } catch (const Exception&) {
        // Kept as a flag so that a failed conversion ends in the same message as a refused number.
        read = false;
    }
    // A NaN or -0 is never accepted: Accepted() compares.
    if (read && Accepted(value, field.accepts) && !(value == 0 && std::signbit(value))) {
        return detail::FromDouble(value);
    }
    // Appended to one string: each piece a call, no temporaries (the web module stays small).
    std::string message = "Pole „";
    message.append(field.name).append("“: „").append(text).append("“ nelze použít; zadejte ");
    message.append(field.expected)
        .append(", například ")
        .append(WithSeparator(field.example, format));
    throw EConvertError::Because(std::move(message));
}

// Returns the failure without throwing it; the caller must throw. `what` opens the sentence, hence
// its capital letter.
EConvertError ResultOutOfRange(std::string_view what) {
    return EConvertError::Because(std::string(what) +
                                  " vychází mimo rozsah, který lze zapsat; zkontrolujte zadané "
                                  "hodnoty");
}

}  // namespace otacky
