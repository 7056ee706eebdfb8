// A broad seeded sweep of the engine speed command against the hardware long double reference:
// realistic rides, results on or next to a half tenth, zero divisors, huge and tiny magnitudes
// and malformed texts, with both decimal separators. Every outcome must match exactly: the same
// text, or the same failure class with the same message.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calculation/engine_speed.h"
#include "reference/long_double_reference.h"
#include "support/case_generator.h"
#include "support/decimal_separator.h"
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

TEST(DifferentialTest, MatchesHardwareExtendedOnGeneratedInputs) {
    std::string why_not;
    if (!reference::LongDoubleIsExtended(&why_not)) GTEST_SKIP() << why_not;

    constexpr int kCasesPerSeparator = 60'000;
    int mismatches = 0;
    std::map<Kind, int> kinds_seen;
    for (char separator : {',', '.'}) {
        testing::ScopedDecimalSeparator scoped(separator);
        CaseGenerator generator(20261216 + separator, separator);
        for (int i = 0; i < kCasesPerSeparator && mismatches < 10; ++i) {
            const Fields f = generator.Next();
            const Outcome expected =
                reference::EngineSpeed(f[0], f[1], f[2], f[3], f[4], f[5], separator);
            const Outcome actual = CalculateOutcome(f);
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
    // The generator must reach every kind of outcome, or the sweep proves less than it seems.
    for (Kind kind : {Kind::kResult, Kind::kNoResult, Kind::kConvertError, Kind::kZeroDivide,
                      Kind::kInvalidOp, Kind::kOverflow}) {
        EXPECT_GE(kinds_seen[kind], 100) << "outcome kind " << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace otacky
