// The exact decimal digits of a Double, correctly rounded to 18 significant digits: what the
// general number format starts from. Integer arithmetic only, so the digits are the same with any
// standard library and on any processor.
#pragma once

#include <array>

namespace otacky::detail {

// value ≈ d.ddddddddddddddddd × 10^exponent, the 18 digits rounded to nearest, ties to even.
struct SignificantDigits {
    std::array<char, 18> digits;
    int exponent;
};

// `value` must be finite and greater than zero.
SignificantDigits EighteenDigits(double value);

}  // namespace otacky::detail
