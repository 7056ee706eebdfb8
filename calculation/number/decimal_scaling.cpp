// Exact decimal to Extended conversion (see decimal_scaling.h).
#include "calculation/number/decimal_scaling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <boost/multiprecision/cpp_int.hpp>

#include "calculation/number/extended_bits.h"

namespace otacky::detail {
namespace {

using boost::multiprecision::cpp_int;

// A mantissa of more digits than this is beyond the Extended range (about 1.19E4932) whatever
// it is scaled by.
constexpr std::size_t kMaxMantissaDigits = 4933;
// Scaling by a power of ten this small or smaller gives zero, whatever the digits.
constexpr int kZeroPowerOfTen = -5120;

Extended SignedZero(bool negative) {
    return Compose(ExtendedParts{negative, 0, 0});
}

// Rounds magnitude × 2^binary_exponent to Extended (nearest, ties to even); `inexact` says that
// nonzero bits below `magnitude` were already cut off. No value on overflow; underflow gives zero.
std::optional<Extended> RoundBigToExtended(bool negative, const cpp_int& magnitude,
                                           long binary_exponent, bool inexact) {
    if (magnitude == 0) return SignedZero(negative);
    const long top_bit = static_cast<long>(msb(magnitude));
    std::uint64_t significand;
    long exponent = binary_exponent + top_bit;
    if (top_bit > 63) {
        const long drop = top_bit - 63;
        significand = static_cast<std::uint64_t>(magnitude >> drop);
        const bool round_bit = bit_test(magnitude, drop - 1);
        const bool lower_bits = inexact || lsb(magnitude) < static_cast<unsigned>(drop - 1);
        if (round_bit && (lower_bits || (significand & 1) != 0)) {
            if (++significand == 0) {  // carried into the next power of two
                significand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
    } else {
        significand = static_cast<std::uint64_t>(magnitude) << (63 - top_bit);
    }
    if (exponent > kExtendedMaxExponent) return std::nullopt;
    if (exponent < kExtendedMinExponent) return SignedZero(negative);
    return Compose(ExtendedParts{negative, significand, static_cast<int>(exponent)});
}

// digits × 10^power_of_ten correctly rounded, by exact integer arithmetic.
std::optional<Extended> ScaleExactly(bool negative, std::string_view digits, int power_of_ten) {
    cpp_int value;
    for (char digit : digits) value = value * 10 + (digit - '0');
    if (power_of_ten >= 0) {
        value *= boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(power_of_ten));
        return RoundBigToExtended(negative, value, 0, false);
    }
    const cpp_int divisor =
        boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(-power_of_ten));
    // Enough quotient bits for a 64-bit significand plus a rounding bit, the remainder as sticky.
    const long shift =
        std::max<long>(0, 66 + static_cast<long>(msb(divisor)) - static_cast<long>(msb(value)));
    cpp_int quotient, remainder;
    divide_qr(cpp_int(value << shift), divisor, quotient, remainder);
    return RoundBigToExtended(negative, quotient, -shift, remainder != 0);
}

// Powers of ten up to 10^27 are exact in Extended (5^27 < 2^64), so a significand of at most 19
// digits times or divided by one of them is a single correctly rounded operation.
constexpr int kExactPowers = 28;
constexpr std::size_t kFastDigits = 19;

const std::array<Extended, kExactPowers>& ExactPowersOfTen() {
    static const std::array<Extended, kExactPowers> powers = [] {
        std::array<Extended, kExactPowers> table;
        std::uint64_t power_of_five = 1;
        for (int k = 0; k < kExactPowers; ++k) {
            table[k] =
                Compose(ExtendedParts{false, power_of_five << std::countl_zero(power_of_five),
                                      63 - std::countl_zero(power_of_five) + k});
            power_of_five *= 5;
        }
        return table;
    }();
    return powers;
}

}  // namespace

std::optional<Extended> DecimalToExtended(bool negative, std::string_view digits,
                                          int power_of_ten) {
    if (digits.empty()) return SignedZero(negative);
    if (digits.size() >= kMaxMantissaDigits &&
        (digits.size() > kMaxMantissaDigits || !ScaleExactly(false, digits, 0))) {
        return std::nullopt;
    }
    if (power_of_ten <= kZeroPowerOfTen) return SignedZero(negative);

    // Trailing zeros only move the power of ten; dropping them keeps more texts on the fast path.
    const std::size_t last_nonzero = digits.find_last_not_of('0');
    power_of_ten += static_cast<int>(digits.size() - 1 - last_nonzero);
    digits = digits.substr(0, last_nonzero + 1);

    if (digits.size() <= kFastDigits && power_of_ten > -kExactPowers &&
        power_of_ten < kExactPowers) {
        std::uint64_t significand = 0;
        for (char digit : digits)
            significand = significand * 10 + static_cast<unsigned>(digit - '0');
        Extended value(significand);
        const auto& powers = ExactPowersOfTen();
        if (power_of_ten >= 0) {
            value *= powers[power_of_ten];
        } else {
            value /= powers[-power_of_ten];
        }
        return negative ? Extended(-value) : value;
    }
    return ScaleExactly(negative, digits, power_of_ten);
}

}  // namespace otacky::detail
