// Decimal digits times a power of ten, correctly rounded to Extended. Shared by the reading of
// field texts and by the calculation's decimal constants, so both round the same way.
#pragma once

#include <optional>
#include <string_view>

#include "calculation/number/extended.h"

namespace otacky::detail {

// `digits` are decimal digits without leading zeros (empty for zero). No value when the digits
// alone, or the scaled value, are beyond the Extended range. A power of ten of -5120 or below
// gives zero whatever the digits; values too small for Extended also become zero.
std::optional<Extended> DecimalToExtended(bool negative, std::string_view digits, int power_of_ten);

}  // namespace otacky::detail
