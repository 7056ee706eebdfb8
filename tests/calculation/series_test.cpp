// The commands over many points must be, point by point, what the single command gives for the
// same texts: results, no result and every failure, including a text that fails beside a number
// that fails first.
#include "calculation/series.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/outcome.h"

namespace otacky {
namespace {

using testing::Fields;
using Kind = reference::Outcome::Kind;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A speed text that converts to exactly `speed`: the shortest round trip, with the separator.
std::string ExactText(double speed, char separator) {
    // For an infinity std::to_chars would write "inf". 1E400 is written as a number but lies
    // beyond the largest double, about 1.8E308, so it stands for the infinity that the series gets
    // as a double.
    if (std::isinf(speed)) return speed > 0 ? "1E400" : "-1E400";
    // The shortest round trip of a double takes at most 24 characters, as in
    // -2.2250738585072014e-308, so 64 always suffice and the error code of to_chars is not looked
    // at.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, speed).ptr;
    std::string text(buffer, end);
    // to_chars writes a point whatever the locale, so 45.7 becomes "45,7" for the comma. A text
    // without a point, such as 1e-300, stays as it is.
    for (char& c : text) c = c == '.' ? separator : c;
    return text;
}

// Puts the outcome of a series point in the terms of the command's outcome, so that the two can be
// compared directly. The switch has no default, which lets a compiler warn when an enumerator is
// added but not mapped here.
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
    // Reached only by a value that is none of the enumerators above.
    return Kind::kNoResult;
}

// Holds a point of a series against the outcome of the single command for `single`, the texts
// it stands for.
void ExpectSameAsCommand(const SeriesPoint& point, const reference::Outcome& expected,
                         const Fields& single, NumberFormat format) {
    // The command answers with text, so the point's value is formatted before it is compared; two
    // numbers that differ only beyond the shown digits count as the same.
    const std::string shown =
        point.outcome == PointOutcome::kResult ? NumberToText(point.value, format) : std::string();
    EXPECT_EQ(KindOf(point.outcome), expected.kind)
        << "fields " << single[0] << " | " << single[1] << " | " << single[2] << " | " << single[3]
        << " | " << single[4] << " | " << single[5];
    // Branches on what the command gave, not on what the point claims: if the command has a result
    // and the point has none, `shown` is empty and the text check fails as well as the kind.
    if (expected.kind == Kind::kResult) {
        EXPECT_EQ(shown, expected.text)
            << "at " << single[1] << ", " << single[3] << "/" << single[4];
    } else {
        // A point without a result has to hold NaN, so neither a zero nor a leftover figure passes
        // here.
        EXPECT_TRUE(std::isnan(point.value)) << "at " << single[1];
    }
}

// Holds every point of a series along the second field (the speed a command starts from) against
// the command: `series` is EngineSpeedSeries or RoadSpeedSeries, `outcome` the matching command.
template <typename Series, typename Outcome>
void ExpectSameAlongFirstInput(Series series, Outcome outcome, const Fields& fields,
                               const std::vector<double>& numbers, char separator) {
    // fields[1], the speed text, is left out: `numbers` takes its place. The other texts are the
    // gear, then circumference, pinion, sprocket and primary ratio.
    const std::vector<SeriesPoint> points =
        series(fields[0], numbers, {fields[2], fields[3], fields[4], fields[5]}, {separator});
    // Must come before the loop, which indexes `points` by the positions in `numbers`. A failed
    // ASSERT leaves only this helper, so a caller that loops has to ask HasFailure itself.
    ASSERT_EQ(points.size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Fields single = fields;
        // The number is turned back into a text that reads as the same double, so the command and
        // the series start from one value and a difference can only come from the calculation.
        single[1] = ExactText(numbers[i], separator);
        ExpectSameAsCommand(points[i], outcome(single, {separator}), single, {separator});
    }
}

void ExpectSameAsCommand(const Fields& fields, const std::vector<double>& speeds, char separator) {
    ExpectSameAlongFirstInput(EngineSpeedSeries, testing::CalculateOutcome, fields, speeds,
                              separator);
}

// Holds every cell of the matrix for `fields` (its tooth count texts unused) against the command.
void ExpectMatrixSameAsCommand(const Fields& fields, const std::vector<double>& pinions,
                               const std::vector<double>& sprockets, char separator) {
    const std::vector<SeriesPoint> cells =
        EngineSpeedMatrix(fields[0], fields[1], {fields[2], fields[3], fields[4], fields[5]},
                          pinions, sprockets, {separator});
    // With no pinions or no sprockets the product is 0: the matrix must then be empty and the
    // loops below check nothing more.
    ASSERT_EQ(cells.size(), pinions.size() * sprockets.size());
    for (std::size_t row = 0; row < sprockets.size(); ++row) {
        for (std::size_t column = 0; column < pinions.size(); ++column) {
            Fields single = fields;
            single[3] = ExactText(pinions[column], separator);
            single[4] = ExactText(sprockets[row], separator);
            // The cells lie row by row, one row for each sprocket and one column for each pinion.
            // With 6 pinions, the cell of the second sprocket and third pinion is 1 * 6 + 2 = 8.
            ExpectSameAsCommand(cells[row * pinions.size() + column],
                                testing::CalculateOutcome(single, {separator}), single,
                                {separator});
        }
    }
}

struct SeriesCase {
    // Becomes part of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores only.
    const char* name;
    Fields fields;  // the speed text is not used
    std::vector<double> speeds;
};

class SeriesTable : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesTable, EngineSpeedPointsAreTheCommandsOutcomes) {
    ExpectSameAsCommand(GetParam().fields, GetParam().speeds, ',');
}

// The same numbers as engine speeds: each point is what RoadSpeed gives.
TEST_P(SeriesTable, RoadSpeedPointsAreTheCommandsOutcomes) {
    ExpectSameAlongFirstInput(RoadSpeedSeries, testing::RoadSpeedOutcome, GetParam().fields,
                              GetParam().speeds, ',');
}

// Both ends are included: 0 to 100 by 1 gives 101 values. The steps are added up, which is exact
// for whole numbers; a step such as 0.1 would gather rounding errors, and a step of 0 would never
// end.
std::vector<double> Range(double first, double last, double step) {
    std::vector<double> speeds;
    for (double v = first; v <= last; v += step) speeds.push_back(v);
    return speeds;
}

// Takes in zero, a negative speed, 4.9e-324 (the smallest positive double) and both infinities, so
// one row of the table covers ordinary points and extreme ones together.
const std::vector<double> kMixed = {0,    65,   -65,  45.7,  1e-300,    4.9e-324,  6000,
                                    6e13, 1e14, 1e17, 1e300, kInfinity, -kInfinity};

// The rows hold inputs only, since the command supplies what is expected. In the tie row, 36 gives
// 36 / 3.6 * 60 / 480 = 1.25 and 108 gives 3.75, both halfway between two tenths, while 12 gives
// 0.4166… and is no tie.
INSTANTIATE_TEST_SUITE_P(
    Series, SeriesTable,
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
        const NumberFormat format{separator};
        testing::CaseGenerator generator(20261216, separator);
        // Both seeds are fixed, so a failing case comes back on the next run.
        std::mt19937_64 random(7);
        for (int i = 0; i < 3000; ++i) {
            const Fields fields = generator.Next();
            std::vector<double> speeds;
            // A speed text that is no number adds no point of its own; the random speeds below
            // still try the case's other texts.
            try {
                speeds.push_back(static_cast<double>(TextToNumber(fields[1], format)));
            } catch (const Exception&) {
            }
            std::uniform_real_distribution<double> nearby(-200, 200);
            // The powers reach below 1e-308, where doubles lose precision, and stop short of the
            // largest double.
            std::uniform_int_distribution<int> power(-320, 300);
            for (int k = 0; k < 4; ++k) speeds.push_back(nearby(random));
            speeds.push_back(std::pow(10.0, power(random)));
            ExpectSameAsCommand(fields, speeds, separator);
            // Stops at the first case that differs, instead of reporting thousands that may share
            // one cause.
            if (HasFailure()) return;
        }
    }
}

struct MatrixCase {
    const char* name;
    Fields fields;  // the tooth count texts are not used
    std::vector<double> pinions;
    std::vector<double> sprockets;
};

class EngineSpeedMatrixTable : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(EngineSpeedMatrixTable, EveryCellIsTheCommandsOutcome) {
    ExpectMatrixSameAsCommand(GetParam().fields, GetParam().pinions, GetParam().sprockets, ',');
}

const std::vector<double> kPinions = Range(10, 15, 1);
const std::vector<double> kSprockets = Range(50, 80, 1);
// Used on both axes this gives 49 cells, among them 0 over 0 and infinity over infinity as well as
// fractional and negative counts.
const std::vector<double> kOddTeeth = {0, -13, 13.5, 1e-300, 1e308, kInfinity, -kInfinity};

// The empty tooth texts are placeholders that the helper overwrites. In circumference_before_teeth
// the pinions include 0, a division by zero by itself, so the row shows whether the bad
// circumference is met first, as in the command.
INSTANTIATE_TEST_SUITE_P(
    Matrix, EngineSpeedMatrixTable,
    ::testing::Values(
        MatrixCase{"spin_button_ranges", {"3", "65", "1,7", "", "", "2,43"}, kPinions, kSprockets},
        MatrixCase{"first_gear_at_walking_pace",
                   {"1", "4,5", "1,93", "", "", "3,78"},
                   kPinions,
                   kSprockets},
        MatrixCase{"odd_tooth_counts", {"2", "65", "1,7", "", "", "2,43"}, kOddTeeth, kOddTeeth},
        MatrixCase{"zero_speed_odd_teeth", {"2", "0", "1,7", "", "", "2,43"}, kOddTeeth, kOddTeeth},
        MatrixCase{"speed_text_fails_first", {"3", "x", "y", "", "", "z"}, kOddTeeth, kPinions},
        MatrixCase{
            "circumference_before_teeth", {"3", "65", "y", "", "", "2,43"}, kOddTeeth, kPinions},
        MatrixCase{
            "primary_after_teeth", {"3", "65", "1,7", "", "", "1E400"}, kOddTeeth, kOddTeeth},
        MatrixCase{
            "gear_four_gives_no_result", {"4", "x", "1,7", "", "", "2,43"}, kPinions, kSprockets},
        MatrixCase{"gear_that_fails_fails_every_cell",
                   {"a", "65", "1,7", "", "", "2,43"},
                   kPinions,
                   kSprockets},
        MatrixCase{"no_pinions", {"3", "65", "1,7", "", "", "2,43"}, {}, kSprockets}),
    [](const ::testing::TestParamInfo<MatrixCase>& info) { return info.param.name; });

// The generated cases of the differential test, in both separators: road speeds along each case's
// engine speed (its speed text read as rpm), and a small matrix around its own tooth counts.
TEST(SeriesSweep, GeneratedCasesMatchTheCommands) {
    for (const char separator : {',', '.'}) {
        const NumberFormat format{separator};
        testing::CaseGenerator generator(20261217, separator);
        std::mt19937_64 random(11);
        std::uniform_real_distribution<double> teeth(-5, 100);
        std::uniform_real_distribution<double> revs(-1000, 12000);
        for (int i = 0; i < 1500; ++i) {
            const Fields fields = generator.Next();
            std::vector<double> engine_speeds = {revs(random), revs(random)};
            std::vector<double> pinions = {teeth(random)};
            // The second sprocket is rounded so that whole tooth counts turn up beside fractional
            // ones; the range from -5 also yields negative counts.
            std::vector<double> sprockets = {teeth(random), std::round(teeth(random))};
            // Adds the case's own speed and tooth counts to the random ones where their texts
            // convert. The matrix therefore has at most 2 pinions by 3 sprockets, and never fewer
            // than 1 by 2.
            for (const auto& [text, numbers] :
                 {std::pair{fields[1], &engine_speeds}, std::pair{fields[3], &pinions},
                  std::pair{fields[4], &sprockets}}) {
                try {
                    numbers->push_back(static_cast<double>(TextToNumber(text, format)));
                } catch (const Exception&) {
                }
            }
            ExpectSameAlongFirstInput(RoadSpeedSeries, testing::RoadSpeedOutcome, fields,
                                      engine_speeds, separator);
            ExpectMatrixSameAsCommand(fields, pinions, sprockets, separator);
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace otacky
