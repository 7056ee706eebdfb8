// Reading and writing numbers as field texts, with either decimal separator.
#include "calculation/number/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>

#include "calculation/number/extended_bits.h"
#include "support/decimal_separator.h"

namespace otacky {
namespace {

// Texts are written with "," and rewritten for the separator under test.
std::string WithSeparator(std::string text, char separator) {
    // Every comma is replaced, so a text under test can use "," only as its decimal separator. A
    // text without one, such as "INF" or "1e", comes back unchanged.
    for (char& c : text) c = c == ',' ? separator : c;
    return text;
}

// The value must round to a finite Double, because the optional is dereferenced unchecked. For
// 1e499 RoundToDouble returns nothing, so that test looks at has_value() itself.
double AsDouble(const Extended& x) {
    return *detail::RoundToDouble(x);
}

struct Accepted {
    const char* name;
    const char* text;
    // Compared after rounding to Double, so an error in the bits that only Extended has does not
    // show here. -0.0 equals 0.0 too, so the sign of the zero read from "-," stays unchecked.
    double value;
};

class TextToNumberAccepts : public ::testing::TestWithParam<char> {};

TEST_P(TextToNumberAccepts, FormsOfTheSameNumbers) {
    const char separator = GetParam();
    const NumberFormat format{separator};
    const Accepted cases[] = {
        {"plain decimal", "1,7", 1.7},
        {"blanks around", "  1,7   ", 1.7},
        {"plus sign", "+1,7", 1.7},
        {"exponent moves the point", "17e-1", 1.7},
        {"negative", "-2,43", -2.43},
        {"lone separator is zero", ",", 0.0},
        {"sign and separator is zero", "-,", 0.0},
        {"separator then digits", ",5", 0.5},
        {"digits then separator", "5,", 5.0},
        {"exponent without digits", "1e", 1.0},
        {"exponent sign without digits", "1E+", 1.0},
        {"capital exponent", "2E3", 2000.0},
        {"exponent with leading zeros", "2e0003", 2000.0},
        {"many leading zeros", "000000000000000000000000000065", 65.0},
        {"twenty digits on the exact path", "12345678901234567890", 12345678901234567890.0},
        {"underflow is silently zero", "1E-400", 0.0},
        {"far below Extended is zero", "1E-4999", 0.0},
        {"largest Double", "1,7976931348623157E308", DBL_MAX},
        {"smallest subnormal Double", "4,9406564584124654E-324", 4.9406564584124654E-324},
    };
    for (const Accepted& c : cases) {
        const std::string text = WithSeparator(c.text, separator);
        EXPECT_EQ(AsDouble(TextToNumber(text, format)), c.value)
            << c.name << ": \"" << text << "\"";
    }
}

// Decompose gives the exponent e with 2^e <= value < 2^(e+1). For "1e0500", 500 × log2(10) =
// 1660.96, hence 1660.
TEST_P(TextToNumberAccepts, ExponentUpTo499IsBeyondDoubleButAnExtended) {
    const NumberFormat format{GetParam()};
    const Extended value = TextToNumber("1e499", format);
    EXPECT_FALSE(detail::RoundToDouble(value).has_value());
    // 10^499 lies between 2^1657 and 2^1658.
    EXPECT_EQ(detail::Decompose(value).exponent, 1657);
    // Reading stops once the exponent reaches 500; "0500" is read as 0, 5, 50, 500.
    EXPECT_EQ(detail::Decompose(TextToNumber("1e0500", format)).exponent, 1660);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, TextToNumberAccepts, ::testing::Values(',', '.'));

struct Rejected {
    const char* name;
    // A std::string rather than a C string, because one case holds a NUL byte that would otherwise
    // cut the text short.
    std::string text;
};

class TextToNumberRejects : public ::testing::TestWithParam<char> {};

TEST_P(TextToNumberRejects, WithTheWholeTextInTheMessage) {
    const char separator = GetParam();
    const char other = separator == ',' ? '.' : ',';
    const NumberFormat format{separator};
    const std::string other_separator = std::string("1") + other + "7";
    // The exponent cases fail in two ways. "1e4999" is read whole (4, 49, 499, 4999) and 10^4999
    // is too large for Extended; in "1e5000" reading stops at 500 and the last "0" is left over as
    // a character that does not belong.
    const Rejected cases[] = {
        {"the other separator", other_separator},
        {"trailing letter", "1,7x"},
        {"blank inside", "1 700"},
        {"empty", ""},
        {"only blanks", "   "},
        {"only a sign", "-"},
        {"two signs", "--1"},
        {"two separators", "1,,7"},
        {"tab before", "\t1,7"},
        {"tab after", "1,7\t"},
        {"no mantissa", "e5"},
        {"blank after the sign", "- 1"},
        {"exponent beyond Extended", "1e4999"},
        {"exponent digits past 500", "1e5000"},
        {"exponent digits past 500 after leading zero", "1e05000"},
        {"non-ASCII letter", "1,7\xc3\xa1"},
        {"NUL byte", std::string("1\0", 2)},
        {"hexadecimal", "0x10"},
        {"infinity", "inf"},
        {"thousands separator", "1 234,5"},
    };
    for (const Rejected& c : cases) {
        // The text with the other separator must not be rewritten: with "." under test it is
        // "1,7", which WithSeparator would turn into the valid "1.7".
        const std::string text =
            c.text == other_separator ? c.text : WithSeparator(c.text, separator);
        // ADD_FAILURE does not leave the loop, so one accepted text does not hide the cases after
        // it. An exception of a class not derived from EConvertError is not caught here and fails
        // the test.
        try {
            TextToNumber(text, format);
            ADD_FAILURE() << c.name << ": \"" << text << "\" was accepted";
        } catch (const EConvertError& e) {
            // what() is a C string: a NUL in the text ends the message there.
            const std::string message = "'" + text + "' is not a valid floating point value";
            // Both sides are compared up to their first NUL: for the text "1" followed by NUL,
            // each is just "'1".
            EXPECT_STREQ(e.what(), message.c_str()) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, TextToNumberRejects, ::testing::Values(',', '.'));

TEST(TextToNumberTest, MessageKeepsBlanksTabsAndBytes) {
    const NumberFormat format{','};
    // The tab is what makes this text fail, as blanks around a number are skipped. Those blanks
    // must still be in the message, although reading passes over them.
    const std::string text = "  \t1,7 \xc4\x8d ";
    try {
        TextToNumber(text, format);
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.what(), "'" + text + "' is not a valid floating point value");
    }
}

// Exactly halfway between two Extended values, ties go to the even significand.
TEST(TextToNumberTest, RoundsCorrectlyToExtended) {
    const NumberFormat format{'.'};
    struct Case {
        const char* name;
        const char* text;
        // The top bit counts as one, so the value is significand × 2^(exponent - 63): 3.6 is 1.8 ×
        // 2^1 and 0.1 is 1.6 × 2^-4.
        std::uint64_t significand;
        int exponent;
    };
    // From 2^64 on, neighbouring Extended values are 2 apart, so 2^64 + 1 is a tie. The case with
    // "e1" catches rounding done too early: 1844674407370955161.7 alone would round to ...161.75,
    // and ten times that is ...617.5, past the tie, giving a significand ending in 1 instead of 0.
    const Case cases[] = {
        {"2^64 + 1 ties down to even", "18446744073709551617", 0x8000000000000000u, 64},
        {"2^64 + 3 ties up to even", "18446744073709551619", 0x8000000000000002u, 64},
        {"just above a tie rounds up", "18446744073709551617.000000000000000000001",
         0x8000000000000001u, 64},
        {"just below a tie rounds down", "18446744073709551616.999999999999999999999",
         0x8000000000000000u, 64},
        {"tie reached through the exponent", "1844674407370955161.7e1", 0x8000000000000000u, 64},
        {"0.1", "0.1", 0xCCCCCCCCCCCCCCCDu, -4},
        {"3.6", "3.6", 0xE666666666666666u, 1},
    };
    for (const Case& c : cases) {
        // The bits are compared, not Doubles: near 2^64 Doubles are 4096 apart and the tie cases
        // would all look alike.
        const detail::ExtendedParts parts = detail::Decompose(TextToNumber(c.text, format));
        EXPECT_EQ(parts.significand, c.significand) << c.name;
        EXPECT_EQ(parts.exponent, c.exponent) << c.name;
        EXPECT_FALSE(parts.negative) << c.name;
    }
}

TEST(TextToNumberTest, MantissaDigitsMustFitExtendedWhateverTheExponent) {
    const NumberFormat format{','};
    // 10^4932 fits (the largest Extended is about 1.19E4932); 2·10^4932 does not.
    const std::string ten_to_4932 = "1" + std::string(4932, '0');
    EXPECT_EQ(AsDouble(TextToNumber(ten_to_4932 + "e-4932", format)), 1.0);
    // The whole text stands for exactly 2, yet it is refused, because the digits have to fit
    // before the exponent is applied.
    EXPECT_THROW(TextToNumber("2" + std::string(4932, '0') + "e-4932", format), EConvertError);
    // About 1.1 × 10^-66 as a whole, but its digits alone are about 1.1 × 10^4933.
    EXPECT_THROW(TextToNumber(std::string(4934, '1') + "e-4999", format), EConvertError);
    // Leading zeros do not count.
    EXPECT_EQ(AsDouble(TextToNumber(std::string(6000, '0') + "1,5", format)), 1.5);
}

TEST(TextToNumberTest, PowerOfTenOfMinus5120OrLessGivesZero) {
    const NumberFormat format{'.'};
    // Digits 1 followed by 300 zeros: 10^300 × 10^power.
    const std::string mantissa = "0." + std::string(4619, '0') + "1" + std::string(300, '0');
    // The mantissa has 4619 + 1 + 300 = 4920 digits after the point, so the power is -200 - 4920 =
    // -5120. The number itself, 10^-4820, is within the range of Extended; the zero comes from the
    // limit on the power, not from underflow.
    EXPECT_EQ(detail::Decompose(TextToNumber(mantissa + "e-200", format)).significand,
              0u);                                                         // power -5120
    const Extended just_above = TextToNumber(mantissa + "e-199", format);  // 10^-4819
    EXPECT_NE(detail::Decompose(just_above).significand, 0u);
    // The exponent is rounded down, so -16008.4 gives -16009.
    EXPECT_EQ(detail::Decompose(just_above).exponent, -16009);  // 10^-4819 ≈ 2^-16008.4
}

struct Written {
    const char* name;
    double value;
    const char* text;
};

class NumberToTextWrites : public ::testing::TestWithParam<char> {};

TEST_P(NumberToTextWrites, GeneralFormatWith15Digits) {
    const char separator = GetParam();
    const NumberFormat format{separator};
    // With the value taken as 0.ddd × 10^E, the cases pin plain notation to E from -3 to 15:
    // 0.00012 is 0.12 × 10^-3, while 1e15 is 0.1 × 10^16 and goes scientific. The exponent written
    // is one less than E. Rounding to 15 digits comes before the choice, which is why
    // 999999999999999.5 becomes "1E15".
    const Written cases[] = {
        {"result with tenths", 6551.5, "6551,5"},
        {"whole number", 600, "600"},
        {"below one", 0.2, "0,2"},
        {"negative below one", -0.5, "-0,5"},
        {"zero", 0.0, "0"},
        {"negative zero", -0.0, "0"},
        {"16 digits before the point: scientific", 1e15, "1E15"},
        {"scientific with digits", 1666666666666666.8, "1,66666666666667E15"},
        {"16 significant digits do not fit", 123456789012345.6, "123456789012346"},
        {"16th digit 5 rounds up", 123456789012344.5, "123456789012345"},
        {"carry adds a digit in front", 999999999999999.5, "1E15"},
        {"largest plain", 999999999999999.0, "999999999999999"},
        {"E = -3 is still plain", 0.00012, "0,00012"},
        {"E = -4 is scientific", 0.000012, "1,2E-5"},
        {"negative scientific", -0.000012, "-1,2E-5"},
        {"digits past the 15th are cut", 0.30000000000000004, "0,3"},
        {"largest Double", DBL_MAX, "1,79769313486232E308"},
        {"smallest subnormal", 4.9406564584124654E-324, "4,94065645841247E-324"},
        {"no thousands separators", 1234567.25, "1234567,25"},
        {"infinity", std::numeric_limits<double>::infinity(), "INF"},
        {"negative infinity", -std::numeric_limits<double>::infinity(), "-INF"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const Written& c : cases) {
        EXPECT_EQ(NumberToText(c.value, format), WithSeparator(c.text, separator)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, NumberToTextWrites, ::testing::Values(',', '.'));

TEST(NumberFormatOfTest, TakesOnlyASingleAsciiDecimalPoint) {
    struct Case {
        const char* name;
        // A single char, as std::numpunct<char> gives its decimal point as one; of a longer UTF-8
        // character only one byte can arrive this way.
        char point;
        char expected;
    };
    const Case cases[] = {
        {"comma", ',', ','},       {"full stop", '.', '.'},
        {"other ASCII", '/', '/'}, {"lead byte of a longer UTF-8 character", '\xd9', '.'},
        {"empty", '\0', '.'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatOf(testing::LocaleWithDecimalPoint(c.point)).decimal_separator,
                  c.expected)
            << c.name;
        // The view is always one byte long, so the last case passes a NUL byte here, not an empty
        // view.
        EXPECT_EQ(NumberFormatOf(std::string_view(&c.point, 1)).decimal_separator, c.expected)
            << c.name;
    }
    EXPECT_EQ(NumberFormatOf(std::locale::classic()).decimal_separator, '.');
    // Two bytes that form one UTF-8 character: the text overload sees it whole and still falls
    // back to ".".
    EXPECT_EQ(NumberFormatOf(std::string_view("\xd9\xab")).decimal_separator, '.');
    // Length alone rules this out, although each character would be accepted by itself.
    EXPECT_EQ(NumberFormatOf(std::string_view(",,")).decimal_separator, '.');
    EXPECT_EQ(NumberFormat{}.decimal_separator, '.');
}

}  // namespace
}  // namespace otacky
