// Bit-level conversions of Extended values (see extended_bits.h).
#include "calculation/number/extended_bits.h"

#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

namespace otacky::detail {
namespace {

using Backend = Extended::backend_type;
static_assert(Backend::bit_count == 64, "Extended must have a 64-bit significand");
static_assert(sizeof(boost::multiprecision::limb_type) == sizeof(std::uint64_t),
              "one limb must hold the whole significand");

// The bits of `from` read as a `To`. std::bit_cast does the same, but not every standard library
// this core is built with has it (the WebAssembly build's does not).
template <typename To, typename From>
To CopyBits(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

struct Shifted {
    std::uint64_t kept;
    bool round_up;
};

// Drops the lowest `drop` bits of `bits` (drop >= 1), deciding the rounding to nearest, ties to
// even, from the dropped bits alone.
Shifted DropBits(std::uint64_t bits, int drop) {
    if (drop > 64) return {0, false};
    const std::uint64_t kept = drop == 64 ? 0 : bits >> drop;
    const std::uint64_t rest = drop == 64 ? bits : bits & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    return {kept, rest > half || (rest == half && (kept & 1) != 0)};
}

}  // namespace

ExtendedParts Decompose(const Extended& x) {
    const Backend& backend = x.backend();
    if (backend.exponent() == Backend::exponent_zero) return {backend.sign(), 0, 0};
    return {backend.sign(), backend.bits().limbs()[0], backend.exponent()};
}

Extended Compose(const ExtendedParts& parts) {
    Extended x;
    if (parts.significand == 0) {
        x.backend().sign() = parts.negative;
        return x;
    }
    x.backend().bits() = static_cast<boost::multiprecision::limb_type>(parts.significand);
    x.backend().exponent() = parts.exponent;
    x.backend().sign() = parts.negative;
    return x;
}

Extended FromDouble(double x) {
    const std::uint64_t bits = CopyBits<std::uint64_t>(x);
    const bool negative = (bits >> 63) != 0;
    const int biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased_exponent == 0 && significand == 0) return Compose(ExtendedParts{negative, 0, 0});
    int exponent = biased_exponent - 1023;
    if (biased_exponent == 0) {
        exponent = -1022;  // subnormal: no implicit leading bit
    } else {
        significand |= std::uint64_t{1} << 52;
    }
    const int shift = std::countl_zero(significand);
    return Compose(ExtendedParts{negative, significand << shift, exponent + 11 - shift});
}

std::optional<double> RoundToDouble(const Extended& x) {
    const ExtendedParts parts = Decompose(x);
    const std::uint64_t sign_bit = parts.negative ? std::uint64_t{1} << 63 : 0;
    if (parts.significand == 0) return CopyBits<double>(sign_bit);
    if (parts.exponent > 1023) return std::nullopt;

    // A Double keeps 53 significant bits, fewer below the smallest normal exponent -1022.
    const int drop = 11 + (parts.exponent < -1022 ? -1022 - parts.exponent : 0);
    const Shifted shifted = DropBits(parts.significand, drop);
    const std::uint64_t significand = shifted.kept + (shifted.round_up ? 1 : 0);
    // The biased exponent field plus the significand with its leading bit carries correctly into
    // the next binade and from subnormal to normal.
    const std::uint64_t field =
        parts.exponent < -1022
            ? significand
            : (static_cast<std::uint64_t>(parts.exponent + 1022) << 52) + significand;
    if (field >= 0x7FF0000000000000u) return std::nullopt;
    return CopyBits<double>(sign_bit | field);
}

std::optional<std::int64_t> RoundToInt64(const Extended& x) {
    const ExtendedParts parts = Decompose(x);
    if (parts.significand == 0) return 0;
    if (parts.exponent > 63) return std::nullopt;

    std::uint64_t magnitude = parts.significand;
    if (parts.exponent < 63) {
        const Shifted shifted = DropBits(parts.significand, 63 - parts.exponent);
        magnitude = shifted.kept + (shifted.round_up ? 1 : 0);
    }
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;  // |INT64_MIN|
    if (parts.negative) {
        if (magnitude > kLimit) return std::nullopt;
        return magnitude == kLimit ? std::numeric_limits<std::int64_t>::min()
                                   : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude >= kLimit) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

}  // namespace otacky::detail
