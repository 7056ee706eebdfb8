// The gears table: each row is what the single commands give for that gear; the change from a
// previous drivetrain is the difference of the shown results, and its percentage that of the
// unrounded speeds, rounded and written by the calculator's rules.
#include "calculation/gear_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "calculation/command_steps.h"
#include "calculation/engine_speed.h"
#include "calculation/road_speed.h"

namespace otacky {
namespace {

struct ChangeCase {
    const char* name;
    std::int64_t now_tenths;
    std::int64_t before_tenths;
    const char* difference;
    const char* percent;
};

class ChangeTable : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeTable, IsWrittenAsTheCalculatorWritesResults) {
    const NumberFormat format{','};
    const ChangeCase& c = GetParam();
    // Speeds that are exactly their shown tenths: the percentage is the shown results' too.
    const auto figure = [](std::int64_t tenths) {
        return EngineSpeedFigure{tenths, Extended(tenths) / 10};
    };
    const EngineSpeedChange change =
        ChangeOf(figure(c.now_tenths), figure(c.before_tenths), format);
    EXPECT_EQ(change.difference, c.difference);
    EXPECT_EQ(change.percent, c.percent);
}

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeTable,
    ::testing::Values(
        // 6551,5 -> 6687,7: +136,2 rpm, 2,0789...%.
        ChangeCase{"faster", 66877, 65515, "+136,2", "+2,1"},
        ChangeCase{"slower", 65515, 66877, "-136,2", "-2"},
        ChangeCase{"unchanged", 65515, 65515, "0", "0"},
        // A third and two thirds of a percent: rounded to the nearest tenth.
        ChangeCase{"third_of_percent", 30100, 30000, "+10", "+0,3"},
        ChangeCase{"two_thirds_of_percent", 30200, 30000, "+20", "+0,7"},
        // The tenths of a difference are exact, not a difference of two rounded Doubles.
        ChangeCase{"tenths_exact", 1, 2, "-0,1", "-50"},
        ChangeCase{"from_zero_no_percent", 10, 0, "+1", ""},
        // Against a negative result the percentage is of its size.
        ChangeCase{"from_negative", 0, -100, "+10", "+100"},
        ChangeCase{"difference_beyond_tenths", kMost, -1, "", ""},
        ChangeCase{"difference_beyond_tenths_down", kLeast, 1, "", ""},
        // The difference fits, its percentage does not: the difference alone.
        ChangeCase{"percentage_beyond_tenths", kMost - 1, -1, "+9,22337203685478E17", ""}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// What the single commands give for a gear: the engine speed's text (or message) and the road
// speed at the limit ("" for none).
struct SingleCommands {
    std::string text;
    std::string at_limit;
};

SingleCommands Commands(int gear, const char* speed, const Drivetrain& d, const char* limit,
                        NumberFormat format) {
    SingleCommands single;
    const std::string g = std::to_string(gear);
    try {
        single.text =
            CalculateEngineSpeed(g, speed, d.circumference, d.pinion, d.sprocket, d.primary, format)
                .value_or("");
    } catch (const Exception& failure) {
        single.text = failure.what();
    }
    try {
        single.at_limit =
            RoadSpeed(g, limit, d.circumference, d.pinion, d.sprocket, d.primary, format)
                .value_or("");
    } catch (const Exception&) {
    }
    return single;
}

struct TableCase {
    const char* name;
    const char* speed;
    Drivetrain now;
    const char* limit;
};

class GearTableRows : public ::testing::TestWithParam<TableCase> {};

TEST_P(GearTableRows, AreTheSingleCommandsGearByGear) {
    const NumberFormat format{','};
    const TableCase& c = GetParam();
    const auto rows = GearTable(c.speed, c.now, std::nullopt, c.limit, format);
    for (int gear = 1; gear <= 3; ++gear) {
        SCOPED_TRACE(gear);
        const GearTableRow& row = rows[gear - 1];
        const SingleCommands single = Commands(gear, c.speed, c.now, c.limit, format);
        EXPECT_EQ(row.text, single.text);
        EXPECT_EQ(row.at_limit, single.at_limit);
        EXPECT_FALSE(row.change.has_value());
        if (row.outcome == PointOutcome::kResult) {
            EXPECT_EQ(NumberToText(row.value, format), row.text);
        } else {
            EXPECT_TRUE(std::isnan(row.value));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GearTableRows,
    ::testing::Values(
        TableCase{"initial_texts", "65", {"1,7", "13", "55", "2,43"}, "6000"},
        TableCase{"fraction_teeth", "80,5", {"1,8", "13,5", "55", "2,4"}, "6500"},
        TableCase{"bad_speed", "x", {"1,7", "13", "55", "2,43"}, "6000"},
        TableCase{"zero_pinion", "65", {"1,7", "0", "55", "2,43"}, "6000"},
        TableCase{"bad_limit", "65", {"1,7", "13", "55", "2,43"}, "abc"},
        // The first text that fails decides, in the command's order.
        TableCase{"bad_speed_and_circumference", "x", {"y", "13", "55", "z"}, "6000"},
        TableCase{"circumference_before_zero_pinion", "65", {"y", "0", "55", "2,43"}, "6000"},
        TableCase{"primary_beyond_double", "65", {"1,7", "13", "55", "1E400"}, "6000"},
        TableCase{"limit_beyond_double", "65", {"1,7", "13", "55", "2,43"}, "1E400"},
        TableCase{"zero_speed_zero_circumference", "0", {"0", "13", "55", "2,43"}, "0"}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST(GearTable, WithoutALimitShowsNoSpeedAtIt) {
    const NumberFormat format{'.'};
    const auto rows =
        GearTable("65", {"1.7", "13", "55", "2.43"}, std::nullopt, std::nullopt, format);
    for (const GearTableRow& row : rows) EXPECT_EQ(row.at_limit, "");
}

TEST(GearTable, ComparesEachGearWithThePreviousDrivetrain) {
    const NumberFormat format{','};
    const Drivetrain now{"1,7", "13", "54", "2,43"};
    const Drivetrain before{"1,7", "13", "55", "2,43"};
    const auto rows = GearTable("65", now, before, std::nullopt, format);
    for (int gear = 1; gear <= 3; ++gear) {
        SCOPED_TRACE(gear);
        const std::string g = std::to_string(gear);
        const auto tenths = [&](const Drivetrain& d) {
            return *detail::EngineSpeedTenths(g, "65", d.circumference, d.pinion, d.sprocket,
                                              d.primary, format);
        };
        ASSERT_TRUE(rows[gear - 1].change.has_value());
        // The difference of the results shown in the table and by the calculator.
        EXPECT_EQ(rows[gear - 1].change->difference,
                  NumberToText(detail::ShownTenths(tenths(now) - tenths(before)), format));
        // One sprocket tooth of 55 fewer: 1/55 = 1,818...% slower in every gear.
        EXPECT_EQ(rows[gear - 1].change->percent, "-1,8");
    }
}

// A change of the drivetrain alone scales every gear by one ratio: the percentage comes from the
// unrounded speeds, so every gear shows the same one, where the shown results' would scatter
// around a half tenth.
TEST(GearTable, OneChangeOfTheDrivetrainGivesOnePercentageInEveryGear) {
    const NumberFormat format{','};
    struct Case {
        const char* name;
        const char* speed;
        Drivetrain now, before;
        const char* percent;
    };
    const Case cases[] = {
        // 55 / 1,664 against 58 / 1,703: 93,665 / 96,512 - 1 = -2,9499...%.
        {"Pionyr 13/55 on 1,664 m against Mustang 13/58 on 1,703 m",
         "65",
         {"1,664", "13", "55", "2,43"},
         {"1,703", "13", "58", "2,43"},
         "-2,9"},
        {"the other way round",
         "65",
         {"1,703", "13", "58", "2,43"},
         {"1,664", "13", "55", "2,43"},
         "+3"},
        // 3,09 / 2,43 - 1 = +27,160...%, at a speed where the shown results round differently.
        {"primary 11/34 against 14/34",
         "47",
         {"1,7", "13", "55", "3,09"},
         {"1,7", "13", "55", "2,43"},
         "+27,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = GearTable(c.speed, c.now, c.before, std::nullopt, format);
        for (const GearTableRow& row : rows) {
            ASSERT_TRUE(row.change.has_value());
            EXPECT_EQ(row.change->percent, c.percent);
        }
    }
}

TEST(GearTable, ComparesNothingWhereEitherDrivetrainFails) {
    const NumberFormat format{'.'};
    const auto rows = GearTable("65", {"1.7", "13", "55", "2.43"},
                                Drivetrain{"1.7", "0", "55", "2.43"}, std::nullopt, format);
    for (const GearTableRow& row : rows) {
        EXPECT_EQ(row.outcome, PointOutcome::kResult);
        EXPECT_FALSE(row.change.has_value());
    }
}

}  // namespace
}  // namespace otacky
