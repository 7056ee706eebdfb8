// Numbers as the user types and reads them: field text to Extended and Double to text, in a number
// format (the decimal separator of the user's regional settings) that the caller holds and passes
// with each call. Works on bytes only; reading the separator from a locale is the one place that
// looks at regional settings.
#pragma once

#include <locale>
#include <string>
#include <string_view>

#include "calculation/number/extended.h"
#include "calculation/number/failures.h"

namespace otacky {

// How the texts a command reads and writes put their numbers.
struct NumberFormat {
    char decimal_separator = '.';
};

// Reads a field text: blanks (code 32 only), optional sign, digits with an optional decimal
// separator, an optional exponent, blanks. The value is correctly rounded to Extended.
// Throws EConvertError naming the whole text when the form is wrong or the value out of range.
Extended TextToNumber(std::string_view text, NumberFormat format);

// Writes a Double in the general format with 15 significant digits ("INF", "-INF" and "NAN" for
// the values that are not finite).
std::string NumberToText(double value, NumberFormat format);

// The number format of the locale's numeric settings: its decimal point when that is a single
// ASCII character, "." otherwise.
NumberFormat NumberFormatOf(const std::locale& locale);

// The same rule for a decimal point given as UTF-8 text (as a web browser gives it), for callers
// that have no C++ locale.
NumberFormat NumberFormatOf(std::string_view point);

}  // namespace otacky
