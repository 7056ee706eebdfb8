// The engine speed for many road speeds must be, point by point, what the single command gives
// for the same texts: results, no result and every failure, including a drivetrain text that
// fails beside a speed that fails first.
#include "calculation/engine_speed_series.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/decimal_separator.h"
#include "support/outcome.h"

namespace otacky {
namespace {

using testing::Fields;
using Kind = reference::Outcome::Kind;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A speed text that converts to exactly `speed`: the shortest round trip, with the separator.
std::string ExactText(double speed, char separator) {
    // Infinity has no decimal text, so a number too large for a double takes its place and drives
    // the command into the same out-of-range case.
    if (std::isinf(speed)) return speed > 0 ? "1E400" : "-1E400";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, speed).ptr;
    std::string text(buffer, end);
    // Only the decimal point changes: 1e-300 has none and passes through, while 45.7 becomes
    // "45,7" when the separator is a comma.
    for (char& c : text) c = c == '.' ? separator : c;
    return text;
}

Kind KindOf(PointOutcome outcome) {
    switch (outcome) {
        case PointOutcome::kResult:
            return Kind::kResult;
        case PointOutcome::kNoResult:
            return Kind::kNoResult;
        case PointOutcome::kConvertError:
            return Kind::kConvertError;
        case PointOutcome::kZeroDivide:
            return Kind::kZeroDivide;
        case PointOutcome::kInvalidOp:
            return Kind::kInvalidOp;
        case PointOutcome::kOverflow:
            return Kind::kOverflow;
    }
    // Reached only by a value outside the enumerators; the switch returns for each of those it
    // names.
    return Kind::kNoResult;
}

// Holds every point of the series for `fields` (its speed text unused) against the command.
void ExpectSameAsCommand(const Fields& fields, const std::vector<double>& speeds, char separator) {
    // No format is passed, so the caller must have put the decimal separator in force before this
    // call, and it must be the one given as `separator`. Otherwise the drivetrain texts and the
    // text made by ExactText would be read by different rules.
    const std::vector<EngineSpeedPoint> points =
        EngineSpeedSeries(fields[0], speeds, fields[2], fields[3], fields[4], fields[5]);
    // Ends the helper before points is indexed by the positions of speeds. An empty list passes
    // with no points to compare.
    ASSERT_EQ(points.size(), speeds.size());
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        Fields single = fields;
        single[1] = ExactText(speeds[i], separator);
        const reference::Outcome expected = testing::CalculateOutcome(single);
        const std::string shown = points[i].outcome == PointOutcome::kResult
                                      ? NumberToText(points[i].value)
                                      : std::string();
        EXPECT_EQ(KindOf(points[i].outcome), expected.kind)
            << "fields " << single[0] << " | " << single[1] << " | " << single[2] << " | "
            << single[3] << " | " << single[4] << " | " << single[5];
        if (expected.kind == Kind::kResult) {
            EXPECT_EQ(shown, expected.text) << "speed " << single[1];
        } else {
            // A point without a result must carry NaN, so that its value cannot be taken for a
            // real engine speed such as 0.
            EXPECT_TRUE(std::isnan(points[i].value)) << "speed " << single[1];
        }
    }
}

struct SeriesCase {
    const char* name;
    Fields fields;  // the speed text is not used
    std::vector<double> speeds;
};

class EngineSpeedSeriesTable : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(EngineSpeedSeriesTable, EveryPointIsTheCommandsOutcome) {
    // A named object, so it lives until the test ends and covers both the series and the single
    // commands it is compared with.
    const testing::ScopedDecimalSeparator separator(',');
    ExpectSameAsCommand(GetParam().fields, GetParam().speeds, ',');
}

std::vector<double> Range(double first, double last, double step) {
    std::vector<double> speeds;
    // Each value is the one before plus step, and last is included when the sum lands on it
    // exactly: Range(0, 100, 1) gives 101 speeds.
    for (double v = first; v <= last; v += step) speeds.push_back(v);
    return speeds;
}

const std::vector<double> kMixed = {0,    65,   -65,  45.7,  1e-300,    4.9e-324,
                                    6e13, 1e14, 1e17, 1e300, kInfinity, -kInfinity};

// A text that is bad must not matter before it is reached: gear 4 gives no result although the
// circumference is "abc", and an empty gear fails at every speed, infinite ones included. The row
// with primary 1E15 starts at speed 0 and grows until the tenths no longer fit 64 bits, so results
// and faults meet in one series.
INSTANTIATE_TEST_SUITE_P(
    Series, EngineSpeedSeriesTable,
    ::testing::Values(
        SeriesCase{"initial_texts_across_magnitudes", {"3", "", "1,7", "13", "55", "2,43"}, kMixed},
        SeriesCase{"gears_one_and_two", {"1", "", "1,7", "13", "55", "2,43"}, Range(0, 100, 1)},
        SeriesCase{"gear_2_0_is_gear_2", {"2,0", "", "1,7", "13", "55", "2,43"}, kMixed},
        SeriesCase{"tie_in_tenths_rounds_to_even", {"3", "", "1", "480", "1", "1"}, {36, 108, 12}},
        SeriesCase{"gear_four_gives_no_result", {"4", "", "abc", "13", "55", "2,43"}, kMixed},
        SeriesCase{
            "gear_that_fails_fails_every_point", {"", "", "1,7", "13", "55", "2,43"}, kMixed},
        SeriesCase{
            "zero_circumference_zero_speed_differs", {"3", "", "0", "13", "55", "2,43"}, kMixed},
        SeriesCase{"zero_teeth_both", {"1", "", "1,7", "0", "0", "2,43"}, kMixed},
        SeriesCase{"bad_primary_after_infinite_speed", {"3", "", "1,7", "13", "55", "x"}, kMixed},
        SeriesCase{"primary_beyond_double", {"3", "", "1,7", "13", "55", "1E400"}, kMixed},
        SeriesCase{"tenths_leave_64_bits_part_way",
                   {"1", "", "1,7", "13", "55", "1E15"},
                   Range(0, 100, 1)},
        SeriesCase{"empty_series", {"3", "", "1,7", "13", "55", "2,43"}, {}}),
    [](const ::testing::TestParamInfo<SeriesCase>& info) { return info.param.name; });

// The generated cases of the differential test, each with its own speed and a few random ones
// around it and across magnitudes, in both separators.
TEST(EngineSpeedSeriesSweep, GeneratedCasesMatchTheCommand) {
    for (const char separator : {',', '.'}) {
        // Set before the generator's texts are read, and renewed on each pass, because
        // TextToNumber and the commands below take no separator of their own.
        const testing::ScopedDecimalSeparator scoped(separator);
        testing::CaseGenerator generator(20261216, separator);
        std::mt19937_64 random(7);
        for (int i = 0; i < 3000; ++i) {
            const Fields fields = generator.Next();
            std::vector<double> speeds;
            try {
                // The value is narrowed to the double a series takes, and ExactText then writes
                // that double. The command is thus compared at the narrowed speed, not at the
                // generated text.
                speeds.push_back(static_cast<double>(TextToNumber(fields[1])));
            } catch (const Exception&) {
            }
            std::uniform_real_distribution<double> nearby(-200, 200);
            std::uniform_int_distribution<int> power(-320, 300);
            for (int k = 0; k < 4; ++k) speeds.push_back(nearby(random));
            speeds.push_back(std::pow(10.0, power(random)));
            ExpectSameAsCommand(fields, speeds, separator);
            // A failed ASSERT in the helper returns only to this loop, so the sweep has to ask for
            // failures itself in order to stop.
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace otacky
