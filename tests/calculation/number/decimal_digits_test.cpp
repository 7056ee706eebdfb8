// The 18 significant digits the general number format starts from: exact, rounded to nearest with
// ties to even, the same whichever way they are computed (128-bit or big-integer arithmetic).
#include "calculation/number/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace otacky::detail {
namespace {

// "digits eN", for readable failures.
std::string Written(std::string digits, int exponent) {
    digits += " e";
    digits += std::to_string(exponent);
    return digits;
}

// The same digits from the host's standard library, an independent exact conversion.
std::string LibraryDigits(double value) {
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17);
    const std::string text(buffer, written.ptr);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1);
    digits.append(text, 2, e - 2);
    return Written(digits, std::stoi(text.substr(e + 1)));
}

std::string OurDigits(double value) {
    const SignificantDigits digits = EighteenDigits(value);
    return Written(std::string(digits.digits.data(), digits.digits.size()), digits.exponent);
}

TEST(EighteenDigitsTest, ChosenValues) {
    struct Case {
        const char* name;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {"engine speed", 6551.5, "655150000000000000 e3"},
        {"one tenth is not exact", 0.1, "100000000000000006 e-1"},
        {"tie in the 19th digit goes to even", 562949953421311.5625, "562949953421311562 e14"},
        {"tie in the 19th digit goes up to even", 562949953421311.6875, "562949953421311688 e14"},
        {"power of ten", 1e15, "100000000000000000 e15"},
        {"just below a power of ten", 0.09999999999999999, "999999999999999917 e-2"},
        {"rounding carries into a new digit", 1e153, "100000000000000000 e153"},
        {"largest Double", DBL_MAX, "179769313486231571 e308"},
        {"smallest normal", DBL_MIN, "222507385850720138 e-308"},
        {"smallest subnormal", 0x1p-1074, "494065645841246544 e-324"},
        {"2^63, just past the 128-bit way", 0x1p63, "922337203685477581 e18"},
    };
    for (const Case& c : cases) EXPECT_EQ(OurDigits(c.value), c.expected) << c.name;
}

TEST(EighteenDigitsTest, AgreeWithTheStandardLibraryOverTheWholeRange) {
    std::mt19937_64 random(20261216);
    // Random bit patterns cover every exponent; random engine-speed-like values the common path.
    std::uniform_real_distribution<double> engine_speeds(0, 30000);
    for (int i = 0; i < 200'000; ++i) {
        double value = std::bit_cast<double>(random() & 0x7FFFFFFFFFFFFFFFu);
        if (i % 2 == 0) value = engine_speeds(random);
        if (!(value > 0) || value > DBL_MAX) continue;
        ASSERT_EQ(OurDigits(value), LibraryDigits(value)) << std::hexfloat << value;
    }
}

}  // namespace
}  // namespace otacky::detail
