// A broad seeded sweep of the engine speed command against the hardware long double reference:
// realistic rides, results on or next to a half tenth, zero divisors, huge and tiny magnitudes
// and malformed texts, with both decimal separators. Every outcome must match exactly: the same
// text, or the same failure class with the same message.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "calculation/engine_speed.h"
#include "reference/long_double_reference.h"
#include "support/case_generator.h"
#include "support/outcome.h"

namespace otacky {
namespace {

using reference::Outcome;
using Kind = Outcome::Kind;
using testing::CalculateOutcome;
using testing::CaseGenerator;
using testing::Fields;

std::string Describe(const Fields& f) {
    std::string s;
    for (const std::string& text : f) s += "\"" + text + "\" ";
    return s;
}

using Reference = Outcome (*)(std::string_view, std::string_view, std::string_view,
                              std::string_view, std::string_view, std::string_view, char);

// Runs `cases` generated cases for each separator through the reference and through `ours`;
// `adjust` may change a case's texts first. Every outcome must match, and every kind of outcome
// must be reached, or the sweep proves less than it seems.
void SweepAgainstReference(Reference reference, Outcome (*ours)(const Fields&, NumberFormat),
                           int cases, std::uint64_t seed, void (*adjust)(Fields&, int) = nullptr) {
    int mismatches = 0;
    std::map<Kind, int> kinds_seen;
    for (char separator : {',', '.'}) {
        const NumberFormat format{separator};
        CaseGenerator generator(seed + separator, separator);
        for (int i = 0; i < cases && mismatches < 10; ++i) {
            Fields f = generator.Next();
            if (adjust) adjust(f, i);
            const Outcome expected = reference(f[0], f[1], f[2], f[3], f[4], f[5], separator);
            const Outcome actual = ours(f, format);
            ++kinds_seen[expected.kind];
            if (actual != expected) {
                ++mismatches;
                ADD_FAILURE() << "separator '" << separator << "', case " << i << ": "
                              << Describe(f) << "\n  expected kind "
                              << static_cast<int>(expected.kind) << " \"" << expected.text
                              << "\"\n  actual   kind " << static_cast<int>(actual.kind) << " \""
                              << actual.text << "\"";
            }
        }
    }
    for (Kind kind : {Kind::kResult, Kind::kNoResult, Kind::kConvertError, Kind::kZeroDivide,
                      Kind::kInvalidOp, Kind::kOverflow}) {
        EXPECT_GE(kinds_seen[kind], 100) << "outcome kind " << static_cast<int>(kind);
    }
}

TEST(DifferentialTest, MatchesHardwareExtendedOnGeneratedInputs) {
    std::string why_not;
    if (!reference::LongDoubleIsExtended(&why_not)) GTEST_SKIP() << why_not;
    SweepAgainstReference(reference::EngineSpeed, CalculateOutcome, 60'000, 20261216);
}

// The road speed at an engine speed, over the same generated texts (the speed text read as the
// engine speed), with a zero primary ratio now and then, which only the road speed divides by.
TEST(DifferentialTest, RoadSpeedMatchesHardwareExtendedOnGeneratedInputs) {
    std::string why_not;
    if (!reference::LongDoubleIsExtended(&why_not)) GTEST_SKIP() << why_not;
    SweepAgainstReference(reference::RoadSpeed, testing::RoadSpeedOutcome, 30'000, 20261217,
                          [](Fields& f, int i) {
                              if (i % 11 == 0) f[5] = i % 2 ? "0" : "-0";
                          });
}

}  // namespace
}  // namespace otacky
