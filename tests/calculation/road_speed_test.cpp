// The road speed at an engine speed: what it computes, when it gives no result, and which fault
// is reported when several are possible (the first in its order of operations).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/outcome.h"

namespace otacky {
namespace {

using testing::Fields;
using Kind = reference::Outcome::Kind;

// Each row is one call of the road speed command: six texts as typed, and the outcome they must
// give. The test hands the texts to testing::RoadSpeedOutcome and compares both kind and text, so
// a failure row pins its message as well as its class. The inputs stay texts because several rows
// turn on conversion itself, such as an empty gear or "1E400", which no double can hold.
struct RoadSpeedCase {
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique there and hold only letters, digits and underscores.
    const char* name;
    Fields fields;  // gear, engine speed, circumference, pinion, sprocket, primary
    Kind kind;
    const char* text;  // the result, or the failure's message
};

class RoadSpeedTable : public ::testing::TestWithParam<RoadSpeedCase> {};

TEST_P(RoadSpeedTable, GivesTheResultOrTheFirstFault) {
    // The table's texts are written for this separator, both going in ("6551,5") and coming out
    // ("243,5").
    const NumberFormat format{','};
    const RoadSpeedCase& c = GetParam();
    const reference::Outcome outcome = testing::RoadSpeedOutcome(c.fields, format);
    // Both checks are EXPECT, so a row that gives the wrong kind still shows the text it produced.
    // The casts make the kinds print as plain numbers.
    EXPECT_EQ(static_cast<int>(outcome.kind), static_cast<int>(c.kind));
    EXPECT_EQ(outcome.text, c.text);
}

constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kInvalidOp = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

// The fault rows follow the order of the divisions. Engine speed over primary comes first: 6000 /
// 0 is a zero divide, 0 / 0 an invalid operation. Sprocket over pinion follows, with 55 / 0 and 0
// / 0 told apart in the same way. A zero sprocket makes that ratio 0, and dividing by it fails
// according to whether the engine speed is 0 too. Texts are also converted in order: "1E400"
// overflows before the "x" after it is looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoadSpeedTable,
    ::testing::Values(
        // 6551,5 rpm is what 65 km/h gives with these texts; back it is 65.0005 km/h.
        RoadSpeedCase{"initial_texts_back_to_65",
                      {"3", "6551,5", "1,7", "13", "55", "2,43"},
                      Kind::kResult,
                      "65"},
        // With every factor 1 in gear 3, km/h = rpm × 0.06.
        RoadSpeedCase{"plain_factor", {"3", "1000", "1", "1", "1", "1"}, Kind::kResult, "60"},
        RoadSpeedCase{
            "gear_2_0_is_gear_2", {"2,0", "6000", "1", "1", "1", "1"}, Kind::kResult, "243,5"},
        RoadSpeedCase{"first_gear", {"1", "6000", "1", "1", "1", "1"}, Kind::kResult, "133,4"},
        RoadSpeedCase{
            "negative_engine_speed", {"3", "-1000", "1", "1", "1", "1"}, Kind::kResult, "-60"},
        RoadSpeedCase{"zero_circumference_is_no_fault",
                      {"3", "6000", "0", "13", "55", "2,43"},
                      Kind::kResult,
                      "0"},
        RoadSpeedCase{
            "gear_four_reads_nothing_else", {"4", "abc", "x", "y", "z", "w"}, Kind::kNoResult, ""},
        RoadSpeedCase{"empty_gear_fails",
                      {"", "6000", "1,7", "13", "55", "2,43"},
                      Kind::kConvertError,
                      "'' is not a valid floating point value"},
        RoadSpeedCase{"first_bad_text_decides",
                      {"3", "abc", "x", "13", "55", "2,43"},
                      Kind::kConvertError,
                      "'abc' is not a valid floating point value"},
        RoadSpeedCase{"engine_speed_beyond_double",
                      {"3", "1E400", "x", "13", "55", "2,43"},
                      Kind::kOverflow,
                      kOverflow},
        RoadSpeedCase{
            "zero_primary", {"3", "6000", "1,7", "13", "55", "0"}, Kind::kZeroDivide, kZeroDivide},
        RoadSpeedCase{"zero_primary_and_engine_speed",
                      {"3", "0", "1,7", "13", "55", "0"},
                      Kind::kInvalidOp,
                      kInvalidOp},
        // 0 ÷ 0 at the primary comes before the zero pinion's division.
        RoadSpeedCase{"primary_fault_before_pinion_fault",
                      {"3", "0", "1,7", "0", "55", "0"},
                      Kind::kInvalidOp,
                      kInvalidOp},
        RoadSpeedCase{
            "zero_pinion", {"3", "6000", "1,7", "0", "55", "2,43"}, Kind::kZeroDivide, kZeroDivide},
        RoadSpeedCase{"zero_pinion_and_sprocket",
                      {"3", "6000", "1,7", "0", "0", "2,43"},
                      Kind::kInvalidOp,
                      kInvalidOp},
        RoadSpeedCase{"zero_sprocket",
                      {"3", "6000", "1,7", "13", "0", "2,43"},
                      Kind::kZeroDivide,
                      kZeroDivide},
        RoadSpeedCase{"zero_sprocket_and_engine_speed",
                      {"3", "0", "1,7", "13", "0", "2,43"},
                      Kind::kInvalidOp,
                      kInvalidOp},
        RoadSpeedCase{"speed_beyond_double",
                      {"3", "1E300", "1E300", "1", "1", "1"},
                      Kind::kOverflow,
                      kOverflow},
        // 1E20 rpm is 6E18 km/h: its tenths no longer fit 64 bits.
        RoadSpeedCase{"tenths_beyond_64_bits",
                      {"3", "1E20", "1", "1", "1", "1"},
                      Kind::kInvalidOp,
                      kInvalidOp},
        RoadSpeedCase{"tiny_engine_speed_is_zero",
                      {"3", "1E-400", "1,7", "13", "55", "2,43"},
                      Kind::kResult,
                      "0"}),
    [](const ::testing::TestParamInfo<RoadSpeedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace otacky
