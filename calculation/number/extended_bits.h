// Exact access to an Extended's sign, significand and exponent, and the roundings the calculation
// needs that the library does not offer in the required form (to Double and to a 64-bit integer,
// both ties to even). Integer arithmetic only: no hardware floating point is involved.
#pragma once

#include <cstdint>
#include <optional>

#include "calculation/number/extended.h"

namespace otacky::detail {

// value = (negative ? -1 : 1) × significand × 2^(exponent - 63); significand has bit 63 set,
// or is 0 for zero.
struct ExtendedParts {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

inline constexpr int kExtendedMaxExponent = 16383;
inline constexpr int kExtendedMinExponent = -16382;

// x must be finite.
ExtendedParts Decompose(const Extended& x);

// parts.significand must have bit 63 set (or be 0) and parts.exponent lie in the Extended range.
Extended Compose(const ExtendedParts& parts);

// The exact Extended value of a finite Double.
Extended FromDouble(double x);

// Nearest Double, ties to even, subnormals included; no value when it is beyond the Double range.
std::optional<double> RoundToDouble(const Extended& x);

// Nearest integer, ties to even; no value when that is outside the signed 64-bit range.
std::optional<std::int64_t> RoundToInt64(const Extended& x);

}  // namespace otacky::detail
