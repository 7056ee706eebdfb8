// Correctly rounded significant digits of a Double (see decimal_digits.h).
#include "calculation/number/decimal_digits.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>

#include "calculation/number/extended_bits.h"

namespace otacky::detail {
namespace {

using boost::multiprecision::cpp_int;

constexpr std::uint64_t kLowest18Digits = 100'000'000'000'000'000u;  // 10^17
constexpr std::uint64_t kPast18Digits = 1'000'000'000'000'000'000u;  // 10^18

cpp_int PowerOfTen(int power) {
    return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(power));
}

struct Quotient {
    std::uint64_t whole;
    int half_comparison;  // the remainder against half the divisor: -1 below, 0 equal, 1 above
};

// significand × 2^binary_exponent × 10^decimal_power, as a whole part (which must fit 64 bits)
// and how the fraction compares with one half.
Quotient Scale(std::uint64_t significand, int binary_exponent, int decimal_power) {
    // Values from about 0.01 to 2^63, the engine speeds among them: 128 bits hold it all.
    if (binary_exponent <= 0 && binary_exponent > -128 && decimal_power >= 0 &&
        decimal_power <= 19) {
        unsigned __int128 numerator = significand;
        for (int i = 0; i < decimal_power; ++i) numerator *= 10;
        const unsigned shift = static_cast<unsigned>(-binary_exponent);
        if (shift == 0) return {static_cast<std::uint64_t>(numerator), -1};
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        const unsigned __int128 fraction = numerator & ((half << 1) - 1);
        return {static_cast<std::uint64_t>(numerator >> shift), fraction < half    ? -1
                                                                : fraction == half ? 0
                                                                                   : 1};
    }
    cpp_int numerator = significand;
    cpp_int denominator = 1;
    if (binary_exponent > 0) numerator <<= binary_exponent;
    if (binary_exponent < 0) denominator <<= -binary_exponent;
    if (decimal_power > 0) numerator *= PowerOfTen(decimal_power);
    if (decimal_power < 0) denominator *= PowerOfTen(-decimal_power);
    cpp_int whole, remainder;
    divide_qr(numerator, denominator, whole, remainder);
    remainder <<= 1;
    const int half_comparison = remainder < denominator ? -1 : remainder == denominator ? 0 : 1;
    return {static_cast<std::uint64_t>(whole), half_comparison};
}

}  // namespace

SignificantDigits EighteenDigits(double value) {
    // value = significand × 2^(top - 63), the significand's bit 63 set: 2^top <= value < 2^(top+1).
    const ExtendedParts parts = Decompose(FromDouble(value));
    const int top = parts.exponent;
    const int binary_exponent = top - 63;

    // floor(top × log10 2), by a fixed-point constant exact for every Double exponent; the
    // power of ten of the first digit is this or the next.
    int exponent = (top * 78913) >> 18;
    Quotient scaled = Scale(parts.significand, binary_exponent, 17 - exponent);
    if (scaled.whole >= kPast18Digits) {
        ++exponent;
        scaled = Scale(parts.significand, binary_exponent, 17 - exponent);
    }
    std::uint64_t digits = scaled.whole;
    if (scaled.half_comparison > 0 || (scaled.half_comparison == 0 && (digits & 1) != 0)) {
        if (++digits == kPast18Digits) {
            digits = kLowest18Digits;
            ++exponent;
        }
    }

    SignificantDigits result{{}, exponent};
    for (int i = 17; i >= 0; --i) {
        result.digits[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    return result;
}

}  // namespace otacky::detail
