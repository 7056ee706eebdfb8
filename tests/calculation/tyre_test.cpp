// The wheel's circumference from a tyre's size or a roll-out: the sizes as riders find them on
// the sidewall, what is not a size, and the roll-out's texts and faults. Expected figures worked
// out to fifty digits and rounded to the millimetre, halves to even.
#include "calculation/tyre.h"

#include <gtest/gtest.h>

#include <string>

#include "support/helper_failure_text.h"

namespace otacky {
namespace {

struct SizeCase {
    const char* size;
    const char* free;
    const char* rolling;
};

TEST(TyreCircumferenceTest, InchAndMetricSizesAsPrintedWithTheirMarks) {
    const NumberFormat format{','};
    const SizeCase cases[] = {
        // (16 + 2 × 2.75) × 25.4 = 546.1 mm across.
        {"2.75-16", "1,716", "1,664"},
        {"2,75-16", "1,716", "1,664"},
        {"2.75x16", "1,716", "1,664"},
        {" 2.75 X 16 ", "1,716", "1,664"},
        {"3.00 x 16", "1,756", "1,703"},
        {"3.00-16 4PR TT", "1,756", "1,703"},
        {"3.25-16", "1,795", "1,742"},
        {"2.75-19", "1,955", "1,896"},
        {"3.5-18", "1,995", "1,935"},
        // 16 × 25.4 + 2 × 90 × 90 % = 568.4 mm across.
        {"90/90-16", "1,786", "1,732"},
        {"90/90-16 48J TT", "1,786", "1,732"},
        {"80/90 16", "1,729", "1,677"},
        {"100/80 R17", "1,859", "1,803"},
        {"100/80R17", "1,859", "1,803"},
        {"120/70 ZR17", "1,884", "1,828"},
        {"120/70 zr17 TL", "1,884", "1,828"},
        // As phones and word processors type them: an en dash, a minus sign, a multiplication
        // sign, a no-break space and a narrow one.
        {"3.00\u201316", "1,756", "1,703"},
        {"3.00\u221216", "1,756", "1,703"},
        {"3.00 \u00d7 16", "1,756", "1,703"},
        {"90/90\u00a016", "1,786", "1,732"},
        {"90/90 \u2013 16\u202f4PR", "1,786", "1,732"},
        // A size far below any tyre's (0.15 mm across) rounds to nothing (found by fuzzing).
        {"000.00201-0.0020", "0", "0"},
        // Far above: to the millimetre, but with the 15 significant digits of every written
        // result (found by fuzzing).
        {"66766190/6666669090-66", "27966966434284,6", "27127957441256"},
    };
    for (const SizeCase& c : cases) {
        const TyreCircumferences circumferences = TyreCircumference(c.size, format);
        EXPECT_EQ(circumferences.free, c.free) << c.size;
        EXPECT_EQ(circumferences.rolling, c.rolling) << c.size;
    }
}

TEST(TyreCircumferenceTest, MoreMillimetresThanASignedSixtyFourBitCountAreNoSize) {
    const NumberFormat format{','};
    // 2 × 999999999999 × 999999999999 % mm across: about 6 × 10^22 thousandths of a metre round.
    EXPECT_THROW(TyreCircumference("999999999999/999999999999-16", format), EConvertError);
    EXPECT_EQ(TyreCircumference("999999999/999999999-16", format).free, "62831852946133,4");
}

TEST(TyreCircumferenceTest, WritesWithTheSeparatorOfTheSettings) {
    const NumberFormat format{'.'};
    EXPECT_EQ(TyreCircumference("2,75-16", format).rolling, "1.664");
}

TEST(TyreCircumferenceTest, WhatIsNoSizeIsNamedWithItsText) {
    const NumberFormat format{','};
    const char* const not_sizes[] = {
        "",
        "abc",
        "2.75",
        "2.75-",
        "-16",
        "90/90",
        "90/-16",
        "90/90-16x",
        "2.75-16.5.3",
        "0-16",
        "2.75/",
        "90/90 Z17",
        "2.75 16",
        "1e3-16",
        "90/90-16/",
        "99999999999999-16",
    };
    for (const char* size : not_sizes) {
        EXPECT_EQ(FailureOf([&] { TyreCircumference(size, format); }),
                  FailureText(HelperFailure::Problem::kNotATyreSize, "size", size));
    }
}

TEST(RollOutCircumferenceTest, DistanceOverTurnsToTheMillimetre) {
    const NumberFormat format{','};
    struct Case {
        const char* turns;
        const char* distance;
        const char* circumference;
    };
    const Case cases[] = {
        {"10", "17,05", "1,705"},
        {"3", "5", "1,667"},      // 1.6666… rounds up
        {"8", "13,66", "1,708"},  // the Double of 13.66 is a hair above: 1.70750000000000002
        {"1", "1,7", "1,7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RollOutCircumference(c.turns, c.distance, format), c.circumference)
            << c.distance << " / " << c.turns;
    }
}

TEST(RollOutCircumferenceTest, ATextItCannotUseIsNamedWithItsInput) {
    const NumberFormat format{','};
    const auto turns = [](const std::string& text) {
        return FailureText(HelperFailure::Problem::kUnusableInput, "turns", text);
    };
    const auto distance = [](const std::string& text) {
        return FailureText(HelperFailure::Problem::kUnusableInput, "distance", text);
    };
    const std::string out_of_range =
        FailureText(HelperFailure::Problem::kResultOutOfRange, "roll-out");
    const std::pair<const char*, const char*> texts[] = {
        {"0", "17"}, {"deset", "17"}, {"-3", "5"},    {"0", "0"},          {"10", "1.7"},
        {"3", "-5"}, {"3", "0"},      {"1E400", "1"}, {"1E300", "1E-300"}, {"1E-300", "1E300"},
    };
    const std::string expected[] = {
        turns("0"),     turns("deset"), turns("-3"),    turns("0"),   distance("1.7"),
        distance("-5"), distance("0"),  turns("1E400"), out_of_range, out_of_range,
    };
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(FailureOf([&] { RollOutCircumference(texts[i].first, texts[i].second, format); }),
                  expected[i])
            << texts[i].first << " / " << texts[i].second;
    }
}

}  // namespace
}  // namespace otacky
