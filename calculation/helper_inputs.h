// The inputs of the helpers beside the calculator (the roll-out, the chain, the speedometer): read
// as the calculator reads a field, but a text they cannot use is answered in Czech, naming the
// field and what it expects. They are the rider's own measurements; the calculator's six fields
// keep the window's own messages.
#pragma once

#include <string>
#include <string_view>

#include "calculation/number/failures.h"
#include "calculation/number/number_text.h"

namespace otacky {

struct HelperField {
    enum class Accepts { kAboveZero, kWholeAboveZero, kZeroOrMore };
    // The field as the page labels it.
    std::string_view name;
    // What it takes, as the end of "zadejte …".
    std::string_view expected;
    // A number it takes, written with "," where the separator goes.
    std::string_view example;
    Accepts accepts;
};

// The number of `text` for `field`; EConvertError with the field's Czech message when the text
// does not convert, is out of the Double range or is not a number the field accepts.
Extended ReadHelperInput(std::string_view text, const HelperField& field, NumberFormat format);

// The Czech failure for a helper's result that cannot be written (too large to round, or no
// larger than nothing where a length is wanted): `what` is the result, "Obvod", say.
EConvertError ResultOutOfRange(std::string_view what);

}  // namespace otacky
