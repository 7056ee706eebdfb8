// The speedometer after a tyre change: the true speed and the dial's error, rounded as results
// are, and the Czech messages that name the field a text cannot be used in. Expected figures
// worked out to fifty digits and rounded to a tenth, halves to even.
#include "calculation/speedometer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/helper_failure_text.h"

namespace otacky {
namespace {

TEST(TrueSpeedTest, TheDialTimesNowOverSetForAndTheErrorOfTheDial) {
    const NumberFormat format{','};
    struct Case {
        const char* texts[3];  // the dial, set for, now
        const char* speed;
        const char* error;
    };
    const Case cases[] = {
        // A bigger tyre: 60 × 1.8 / 1.7 = 63.529…; the dial shows (1.7 − 1.8) / 1.8 = 5.55… % less.
        {{"60", "1,7", "1,8"}, "63,5", "-5,6"},
        // A smaller one: the dial shows more than the bike goes.
        {{"60", "1,8", "1,7"}, "56,7", "5,9"},
        {{"60", "1,7", "1,7"}, "60", "0"},
        {{"0", "1,7", "1,8"}, "0", "-5,6"},
        // A 3.00-16's rolling circumference after a 2.75-16's.
        {{"100", "1,664", "1,703"}, "102,3", "-2,3"},
        // 0.25 km/h is 2.5 tenths, which rounds to even.
        {{"0,25", "1", "1"}, "0,2", "0"},
        {{"1E3", "2", "1"}, "500", "100"},
    };
    for (const Case& c : cases) {
        const TrueSpeedResult result = TrueSpeed(c.texts[0], c.texts[1], c.texts[2], format);
        EXPECT_EQ(result.speed, c.speed) << c.texts[0] << " " << c.texts[1] << " " << c.texts[2];
        EXPECT_EQ(result.error_percent, c.error) << c.texts[0] << " " << c.texts[1];
    }
}

// The rule a dial must keep: never less than the true speed, nor more than a tenth of it plus
// 4 km/h. With set for 2 m and now 1.7 m the dial shows 2 / 1.7 = 1.176… of the speed, so the
// 4 km/h cover it up to 4 × 1.7 / (2 − 1.87) = 52.307… km/h, where the dial shows 61.538….
TEST(TrueSpeedTest, SaysWhetherTheDialKeepsTheRuleAndUpToWhatSpeed) {
    const NumberFormat format{','};
    struct Case {
        const char* texts[3];  // the dial, set for, now
        DialRule rule;
        const char* within_up_to;
        const char* dial_up_to;
    };
    const Case cases[] = {
        // A bigger tyre: the dial shows less at every speed, which the rule never allows.
        {{"60", "1,7", "1,8"}, DialRule::kShowsLess, "", ""},
        {{"60", "1,7", "1,7"}, DialRule::kWithin, "", ""},
        // A smaller tyre by less than a tenth: more than the bike goes, within the rule.
        {{"60", "1,8", "1,7"}, DialRule::kWithin, "", ""},
        {{"60", "2", "1,7"}, DialRule::kWithin, "52,3", "61,5"},
        {{"70", "2", "1,7"}, DialRule::kShowsTooMuch, "52,3", "61,5"},
        {{"0", "2", "1,7"}, DialRule::kWithin, "52,3", "61,5"},
        // Exactly a tenth over: the allowance alone is left, at any speed.
        {{"200", "1,1", "1"}, DialRule::kWithin, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.texts[0] << " " << c.texts[1] << " " << c.texts[2]);
        const TrueSpeedResult result = TrueSpeed(c.texts[0], c.texts[1], c.texts[2], format);
        EXPECT_EQ(result.rule, c.rule);
        EXPECT_EQ(result.within_up_to, c.within_up_to);
        EXPECT_EQ(result.dial_up_to, c.dial_up_to);
    }
}

// Below the dial reading where it stops keeping the rule, every reading keeps it; above, none.
TEST(TrueSpeedTest, TheRuleHoldsBelowTheSpeedItNamesAndNotAbove) {
    const NumberFormat format{'.'};
    for (const char* set_for : {"1.9", "2", "2.3"}) {
        const TrueSpeedResult limit = TrueSpeed("0", set_for, "1.7", format);
        ASSERT_FALSE(limit.dial_up_to.empty()) << set_for;
        const double dial_up_to = std::stod(limit.dial_up_to);
        for (double dial = 0.5; dial < 200; dial += 0.5) {
            if (std::abs(dial - dial_up_to) < 0.1) continue;  // the tenth it was rounded to
            const TrueSpeedResult result = TrueSpeed(std::to_string(dial), set_for, "1.7", format);
            EXPECT_EQ(result.rule, dial < dial_up_to ? DialRule::kWithin : DialRule::kShowsTooMuch)
                << set_for << " at " << dial;
        }
    }
}

TEST(TrueSpeedTest, WritesWithTheSeparatorOfTheSettings) {
    const NumberFormat format{'.'};
    const TrueSpeedResult result = TrueSpeed("60", "1.7", "1.8", format);
    EXPECT_EQ(result.speed, "63.5");
    EXPECT_EQ(result.error_percent, "-5.6");
}

TEST(TrueSpeedTest, ATextItCannotUseIsNamedWithItsInput) {
    const NumberFormat format{','};
    using enum HelperFailure::Problem;
    struct Case {
        const char* texts[3];
        std::string failure;
    };
    const Case cases[] = {
        {{"abc", "0", "0"}, FailureText(kUnusableInput, "indicated", "abc")},
        {{"-1", "1,7", "1,8"}, FailureText(kUnusableInput, "indicated", "-1")},
        {{"60", "0", "1,8"}, FailureText(kUnusableInput, "set-for", "0")},
        {{"60", "1.7", "1,8"}, FailureText(kUnusableInput, "set-for", "1.7")},
        {{"60", "1,7", "-1,8"}, FailureText(kUnusableInput, "now", "-1,8")},
        {{"1E300", "1E-300", "1"}, FailureText(kResultOutOfRange, "true-speed")},
        // Beyond the Double range, as a field that does not convert.
        {{"1E400", "1", "1"}, FailureText(kUnusableInput, "indicated", "1E400")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureOf([&] { TrueSpeed(c.texts[0], c.texts[1], c.texts[2], format); }),
                  c.failure)
            << c.texts[0] << " " << c.texts[1] << " " << c.texts[2];
    }
}

}  // namespace
}  // namespace otacky
