// The drivetrain's ratios: the secondary and each gear's overall ratio to the hundredth with the
// figures behind them, the gearbox's as published, the failures of the engine speed command, and
// the overall ratio agreeing with the engine speed the calculator computes.
#include "calculation/ratios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculation/engine_speed.h"
#include "calculation/number/failures.h"

namespace otacky {
namespace {

TEST(RatiosTest, ShownToTheHundredthWithTheFiguresBehind) {
    const NumberFormat format{','};
    // 55 / 13 = 4.2307692…; × 2.6989 × 2.43 = 27.7466…, × 1.478571 × 2.43 = 15.2008…, × 2.43 =
    // 10.2807….
    const DrivetrainRatios ratios = RatiosOf({"1,7", "13", "55", "2,43"}, format);
    EXPECT_EQ(ratios.primary.shown, "2,43");
    EXPECT_EQ(ratios.primary.exact, "2,43");
    EXPECT_EQ(ratios.secondary.shown, "4,23");
    EXPECT_EQ(ratios.secondary.exact.rfind("4,2307692307692", 0), 0u) << ratios.secondary.exact;
    const char* gearbox[] = {"2,6989", "1,478571", "1"};
    const char* overall[] = {"27,75", "15,2", "10,28"};
    for (int gear = 0; gear < 3; ++gear) {
        EXPECT_EQ(ratios.gearbox[gear].shown, gearbox[gear]) << gear + 1;
        EXPECT_EQ(ratios.gearbox[gear].exact, gearbox[gear]) << gear + 1;
        EXPECT_EQ(ratios.overall[gear].shown, overall[gear]) << gear + 1;
    }
    EXPECT_EQ(RatiosOf({"1.7", "13", "55", "2.43"}, NumberFormat{'.'}).overall[0].shown, "27.75");
}

// The engine speed is the wheel's turns a minute times the overall ratio: the two figures the
// page shows side by side never disagree by more than the tenth the engine speed is rounded to.
TEST(RatiosTest, TheOverallRatioGivesTheEngineSpeedTheCalculatorComputes) {
    const NumberFormat format{'.'};
    const struct {
        const char *speed, *circumference, *pinion, *sprocket, *primary;
    } cases[] = {
        {"65", "1.7", "13", "55", "2.43"},
        {"80", "1.82", "17", "44", "3.09"},
        {"12.5", "1.664", "16", "41", "3.78"},
    };
    for (const auto& c : cases) {
        const DrivetrainRatios ratios =
            RatiosOf({c.circumference, c.pinion, c.sprocket, c.primary}, format);
        for (int gear = 1; gear <= 3; ++gear) {
            const double wheel_turns_a_minute =
                std::stod(c.speed) / 3.6 / std::stod(c.circumference) * 60;
            const double from_ratio =
                wheel_turns_a_minute * std::stod(ratios.overall[gear - 1].exact);
            const double computed =
                std::stod(*CalculateEngineSpeed(std::to_string(gear), c.speed, c.circumference,
                                                c.pinion, c.sprocket, c.primary, format));
            EXPECT_NEAR(from_ratio, computed, 0.05) << c.speed << " in gear " << gear;
        }
    }
}

TEST(RatiosTest, FailsAsTheEngineSpeedCommandDoes) {
    const NumberFormat format{','};
    EXPECT_THROW(RatiosOf({"1,7", "x", "55", "2,43"}, format), EConvertError);
    EXPECT_THROW(RatiosOf({"1,7", "13", "55", "2.43"}, format), EConvertError);
    EXPECT_THROW(RatiosOf({"1,7", "0", "55", "2,43"}, format), EZeroDivide);
    EXPECT_THROW(RatiosOf({"1,7", "0", "0", "2,43"}, format), EInvalidOp);
    // The circumference is not read: a wheel not yet measured does not hide the ratios.
    EXPECT_EQ(RatiosOf({"", "13", "55", "2,43"}, format).secondary.shown, "4,23");
}

}  // namespace
}  // namespace otacky
