// The engine speed command reproduces the golden file exactly, on whatever processor the tests
// run: the file was computed by the x87 hardware reference (tests/golden/make_golden.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/golden_file.h"
#include "support/outcome.h"

namespace otacky {
namespace {

TEST(GoldenFileTest, EveryCaseIsReproducedExactly) {
    std::ifstream file(OTACKY_GOLDEN_FILE, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << OTACKY_GOLDEN_FILE;
    int line_number = 0;
    int mismatches = 0;
    std::string line;
    while (std::getline(file, line) && mismatches < 10) {
        ++line_number;
        const std::optional<testing::GoldenCase> c = testing::ParseGoldenLine(line);
        ASSERT_TRUE(c.has_value()) << "line " << line_number << " is malformed";
        const reference::Outcome actual = testing::CalculateOutcome(c->fields, {c->separator});
        if (actual != c->expected) {
            ++mismatches;
            ADD_FAILURE() << "line " << line_number << ": " << line << "\n  actual "
                          << testing::kKindNames[static_cast<std::size_t>(actual.kind)] << " \""
                          << testing::Escape(actual.text) << "\"";
        }
    }
    // A cut-off file would prove less than it seems.
    EXPECT_GE(line_number, 20'000);
}

}  // namespace
}  // namespace otacky
