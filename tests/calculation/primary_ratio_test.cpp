// The primary ratio from its teeth: the clutch wheel's over the pinion's, to the hundredth as the
// form's hints write it, and the teeth it cannot use named by their input.
#include "calculation/primary_ratio.h"

#include <gtest/gtest.h>

#include <string>

#include "support/helper_failure_text.h"

namespace otacky {
namespace {

TEST(PrimaryRatioTest, TheClutchWheelsTeethOverThePinionsToTheHundredth) {
    struct Case {
        const char* pinion;
        const char* clutch;
        char separator;
        const char* ratio;
    };
    const Case cases[] = {
        // The form's hints: 34 / 9 = 3.777…, 34 / 11 = 3.0909…, 34 / 14 = 2.4285….
        {"9", "34", ',', "3,78"},
        {"11", "34", ',', "3,09"},
        {"14", "34", ',', "2,43"},
        {"14", "34", '.', "2.43"},
        {"17", "34", ',', "2"},
        // 41 / 8 = 5.125, a half of a hundredth: to even.
        {"8", "41", ',', "5,12"},
        // 1 / 40 = 0.025 is stored as a Double a hair above it, as every result is: no half.
        {"40", "1", ',', "0,03"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrimaryRatioFromTeeth(c.pinion, c.clutch, NumberFormat{c.separator}), c.ratio)
            << c.pinion << "/" << c.clutch;
    }
}

TEST(PrimaryRatioTest, TeethItCannotUseAreNamedWithTheirInput) {
    const NumberFormat format{','};
    using enum HelperFailure::Problem;
    struct Case {
        const char* pinion;
        const char* clutch;
        std::string failure;
    };
    const Case cases[] = {
        {"", "34", FailureText(kUnusableInput, "primary-pinion", "")},
        {"14,5", "34", FailureText(kUnusableInput, "primary-pinion", "14,5")},
        {"0", "34", FailureText(kUnusableInput, "primary-pinion", "0")},
        {"14", "-34", FailureText(kUnusableInput, "clutch", "-34")},
        {"14", "34/14", FailureText(kUnusableInput, "clutch", "34/14")},
        {"x", "y", FailureText(kUnusableInput, "primary-pinion", "x")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOf([&] { PrimaryRatioFromTeeth(c.pinion, c.clutch, format); }), c.failure)
            << c.pinion << "/" << c.clutch;
    }
}

}  // namespace
}  // namespace otacky
