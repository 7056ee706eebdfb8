// The helpers' commands (tyre, roll-out, chain, speedometer) reproduce their case file
// (tests/golden/tyre_chain_cases.tsv), the digits the web module is held to as well.
#include "support/tyre_chain_cases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/golden_file.h"

namespace otacky {
namespace {

// Each line holds a command, a one-character decimal separator, the command's input texts and then
// its expected outputs, parted by tabs. The texts are run through testing::CaseOutcome and its
// whole list must equal the expected one.
TEST(TyreChainCasesTest, EveryCaseIsReproducedExactly) {
    std::ifstream file(OTACKY_TYRE_CHAIN_CASES, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << OTACKY_TYRE_CHAIN_CASES;
    int line_number = 0;
    int mismatches = 0;
    std::string line;
    while (std::getline(file, line) && mismatches < 10) {
        ++line_number;
        std::vector<std::string> columns;
        std::istringstream split(line);
        for (std::string column; std::getline(split, column, '\t');) columns.push_back(column);
        // getline yields no column after a final tab, so an empty last text would be lost; "a" and
        // a tab must count as two columns.
        if (!line.empty() && line.back() == '\t') columns.emplace_back();
        ASSERT_GE(columns.size(), 3u) << "line " << line_number;
        const auto count = testing::kCaseCommandTexts.find(columns[0]);
        ASSERT_NE(count, testing::kCaseCommandTexts.end()) << "line " << line_number;
        ASSERT_EQ(columns[1].size(), 1u) << "line " << line_number;
        std::vector<std::string> texts, expected;
        for (std::size_t i = 2; i < columns.size(); ++i) {
            const std::optional<std::string> text = testing::Unescape(columns[i]);
            ASSERT_TRUE(text.has_value()) << "line " << line_number;
            (i < 2 + count->second ? texts : expected).push_back(*text);
        }
        if (testing::CaseOutcome(columns[0], texts, {columns[1][0]}) != expected) {
            ++mismatches;
            ADD_FAILURE() << "line " << line_number << ": " << line;
        }
    }
    // A cut-off file would prove less than it seems.
    EXPECT_GE(line_number, 2'400);
}

}  // namespace
}  // namespace otacky
