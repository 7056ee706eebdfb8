// The two roundings the calculation does outside Boost: Extended to Double and to a signed
// 64-bit integer, both to nearest with ties to even, and their range limits.
#include "calculation/number/extended_bits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>

namespace otacky::detail {
namespace {

// The integer bit of a 64-bit significand. A value is significand / 2^63 × 2^exponent, so this bit
// alone at exponent 0 is 1.0, and setting kTop >> 1 as well makes it 1.5.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Builds an Extended straight from its bits, so that a case can sit exactly on a tie or one bit
// beside it, which a Double literal with its 53 bits could not express.
Extended Make(std::uint64_t significand, int exponent, bool negative = false) {
    return Compose(ExtendedParts{negative, significand, exponent});
}

TEST(RoundToDoubleTest, NearestWithTiesToEven) {
    struct Case {
        const char* name;
        Extended value;
        double expected;
    };
    // A normal Double keeps the top 53 of the 64 bits, so the low 11 are rounded away: 0x800 is
    // the last kept bit and 0x400 exactly half of it. With 0xC00 the kept part is odd and goes up
    // to 0x1000, which is 2^-51. Subnormals keep fewer bits, counted in units of 2^-1074: 1.25 ×
    // 2^-1073 is 2.5 units and goes to 2, while 1.75 × 2^-1073 is 3.5 units and goes to 4.
    const Case cases[] = {
        {"exact", Make(kTop, 0), 1.0},
        {"tie with even kept bits stays", Make(kTop | 0x400, 0), 1.0},
        {"tie with odd kept bits rounds up", Make(kTop | 0xC00, 0), 1.0 + 0x1p-51},
        {"just above a tie rounds up", Make(kTop | 0x401, 0), 1.0 + 0x1p-52},
        {"just below a tie rounds down", Make(kTop | 0x3FF, 0), 1.0},
        {"carry into the next binade", Make(~std::uint64_t{0}, 0), 2.0},
        {"negative", Make(kTop | 0xC00, 0, true), -(1.0 + 0x1p-51)},
        {"largest Double", Make(0xFFFFFFFFFFFFF800u, 1023), DBL_MAX},
        {"just below the overflow tie", Make(0xFFFFFFFFFFFFFBFFu, 1023), DBL_MAX},
        {"smallest normal", Make(kTop, -1022), DBL_MIN},
        {"largest subnormal rounds up to the smallest normal", Make(~std::uint64_t{0}, -1023),
         DBL_MIN},
        {"smallest subnormal", Make(kTop, -1074), 0x1p-1074},
        {"subnormal tie rounds down to even", Make(kTop | (kTop >> 2), -1073), 0x1p-1073},
        {"subnormal tie rounds up to even", Make(kTop | (kTop >> 1) | (kTop >> 2), -1073),
         0x1p-1072},
        {"half the smallest subnormal ties to zero", Make(kTop, -1075), 0.0},
        {"above half the smallest subnormal", Make(kTop | 1, -1075), 0x1p-1074},
        {"far below the Double range", Make(kTop, -16000), 0.0},
    };
    for (const Case& c : cases) {
        const std::optional<double> rounded = RoundToDouble(c.value);
        ASSERT_TRUE(rounded.has_value()) << c.name;
        EXPECT_EQ(*rounded, c.expected) << c.name;
    }
    // Needs the sign bit itself, because -0.0 == 0.0 would let a lost sign pass.
    EXPECT_TRUE(std::signbit(*RoundToDouble(Make(kTop, -1100, true))))
        << "negative underflow keeps its sign";
}

TEST(RoundToDoubleTest, NoValueBeyondTheDoubleRange) {
    // DBL_MAX ends in F800 here and the next step up would be 2^1024, so FC00 lies halfway. The
    // last kept bit of DBL_MAX is odd, so the tie goes up and out of range.
    EXPECT_FALSE(RoundToDouble(Make(0xFFFFFFFFFFFFFC00u, 1023)).has_value()) << "overflow tie";
    EXPECT_FALSE(RoundToDouble(Make(kTop, 1024)).has_value());
    EXPECT_FALSE(RoundToDouble(Make(kTop, 16383, true)).has_value());
}

TEST(RoundToInt64Test, NearestWithTiesToEven) {
    struct Case {
        const char* name;
        Extended value;
        std::int64_t expected;
    };
    // At exponent 62 the lowest significand bit is worth one half. All bits set are therefore 2^63
    // - 0.5, and clearing the lowest gives 2^63 - 1, the largest integer. The negative tie goes to
    // the even -2^63, which still fits.
    const Case cases[] = {
        {"0.5 to 0", Make(kTop, -1), 0},
        {"1.5 to 2", Make(kTop | (kTop >> 1), 0), 2},
        {"2.5 to 2", Make(kTop | (kTop >> 2), 1), 2},
        {"3.5 to 4", Make(kTop | (kTop >> 1) | (kTop >> 2), 1), 4},
        {"-2.5 to -2", Make(kTop | (kTop >> 2), 1, true), -2},
        {"just above 0.5 to 1", Make(kTop | 1, -1), 1},
        {"below 0.5 to 0", Make(kTop, -2), 0},
        {"largest int64", Make(~std::uint64_t{0} << 1, 62),
         std::numeric_limits<std::int64_t>::max()},
        {"smallest int64", Make(kTop, 63, true), std::numeric_limits<std::int64_t>::min()},
        {"-(2^63 - 0.5) rounds to the smallest int64", Make(~std::uint64_t{0}, 62, true),
         std::numeric_limits<std::int64_t>::min()},
    };
    for (const Case& c : cases) {
        const std::optional<std::int64_t> rounded = RoundToInt64(c.value);
        ASSERT_TRUE(rounded.has_value()) << c.name;
        EXPECT_EQ(*rounded, c.expected) << c.name;
    }
}

TEST(RoundToInt64Test, NoValueOutsideTheSigned64BitRange) {
    // The range is lopsided: 2^63 is refused here, though -2^63 is a result in the test above. The
    // limit applies after rounding, so 2^63 - 0.5 is refused too.
    EXPECT_FALSE(RoundToInt64(Make(kTop, 63)).has_value()) << "2^63";
    EXPECT_FALSE(RoundToInt64(Make(~std::uint64_t{0}, 62)).has_value())
        << "2^63 - 0.5 ties up to 2^63";
    EXPECT_FALSE(RoundToInt64(Make(kTop | 1, 63, true)).has_value()) << "-2^63 - 1";
    EXPECT_FALSE(RoundToInt64(Make(kTop, 100)).has_value());
}

TEST(FromDoubleTest, IsExactForEveryKindOfDouble) {
    const double values[] = {1.0,       -2.43,       0.1,  DBL_MAX, DBL_MIN,
                             0x1p-1074, 0x1.8p-1070, -0.0, 6551.5};
    for (double value : values) {
        const std::optional<double> back = RoundToDouble(FromDouble(value));
        ASSERT_TRUE(back.has_value()) << value;
        // Compares bit patterns, so that -0.0 must come back as -0.0 and not merely as an equal
        // zero.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value))
            << value;
    }
    // A subnormal Double is normalised on the way in: its single bit moves up to the integer bit
    // and the exponent drops to -1074, below the -1022 at which normal Doubles end.
    EXPECT_EQ(Decompose(FromDouble(0x1p-1074)).exponent, -1074);
}

}  // namespace
}  // namespace otacky::detail
