// The desktop window's rules that know no toolkit: the title from the program file's name, the
// error box's full stop, a spin button's reading of its field and its steps, a field's start
// text.
#include "form/window_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/case_table.h"

namespace otacky::form {
namespace {

// Lower case for the letters these tables use: ASCII, Latin-1 and the Czech capitals beyond it.
std::u16string LowerForTests(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower) {
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c = static_cast<char16_t>(c + 32);
        }
        if (c == u'Š' || c == u'Č' || c == u'Ř' || c == u'Ž') c = static_cast<char16_t>(c + 1);
    }
    return lower;
}

TEST(ApplicationTitleTest, FileNameCutAtFirstDotWithTheRestInLowerCase) {
    struct Case {
        const char16_t* path;
        const char16_t* title;
    };
    const Case cases[] = {
        {u"C:\\Programy\\OTACKY.EXE", u"Otacky"},
        {u"moje.kalkulacka.exe", u"moje"},
        {u"Ab.exe", u"Ab"},
        {u"A.EXE", u"A"},
        {u"/usr/bin/otacky", u"otacky"},
        {u"/opt/Jawa/OTACKY", u"Otacky"},
        {u"C:/Mixed\\Folders/ČÍSLO.exe", u"Číslo"},
        {u"\\\\server\\share\\ŠROUB.bin", u"Šroub"},
        {u"/home/jan/.otacky", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApplicationTitle(c.path, LowerForTests), std::u16string(c.title));
    }
}

// The tables of cases the page's tests read too: one rule, the same answers on every window.
std::vector<testing::CaseRow> Cases(const char* table) {
    return testing::ReadCaseTable(std::string(OTACKY_FORM_CASES) + "/" + table);
}

TEST(FailureTextTest, FullStopOnlyAfterCharactersSortingAfterIt) {
    for (const testing::CaseRow& c : Cases("failure_text.tsv")) {
        ASSERT_EQ(c.size(), 2u);
        EXPECT_EQ(FailureText(testing::Utf16(c[0])), testing::Utf16(c[1])) << c[0];
    }
}

TEST(StartTextTest, TheFormsCommaBecomesTheSeparatorInForce) {
    for (const testing::CaseRow& c : Cases("start_text.tsv")) {
        ASSERT_EQ(c.size(), 3u);
        ASSERT_EQ(c[1].size(), 1u);
        EXPECT_EQ(StartText(testing::Utf16(c[0]), static_cast<char16_t>(c[1][0])),
                  testing::Utf16(c[2]))
            << c[0] << " with " << c[1];
    }
}

TEST(WholeNumberTest, ReadsASignedDecimalNumberWithBlanksAround) {
    for (const testing::CaseRow& c : Cases("whole_number.tsv")) {
        ASSERT_EQ(c.size(), 2u);
        const std::optional<int> expected =
            c[1] == "none" ? std::nullopt : std::optional<int>(std::stoi(c[1]));
        EXPECT_EQ(WholeNumber(testing::Utf16(c[0])), expected) << testing::Escape(c[0]);
    }
}

TEST(SteppedPositionTest, StepsFromTheFieldOrTheLastPositionWithinTheRange) {
    for (const testing::CaseRow& c : Cases("spin_step.tsv")) {
        ASSERT_EQ(c.size(), 7u);
        EXPECT_EQ(SteppedPosition(testing::Utf16(c[1]), std::stoi(c[2]), std::stoi(c[3]),
                                  std::stoi(c[4]), std::stoi(c[5])),
                  std::stoi(c[6]))
            << c[0];
    }
}

TEST(ScaledRectTest, ScalesEdgesSoThatTouchingControlsStillTouch) {
    struct Case {
        const char* name;
        ControlRect designed;
        int text_height;
        ControlRect scaled;
    };
    const Case cases[] = {
        {"designed height", {432, 24, 121, 24}, 16, {432, 24, 121, 24}},
        {"120 dpi", {432, 24, 121, 24}, 20, {540, 30, 151, 30}},
        // 553 = 432 + 121: the spin button stays at the field's right edge.
        {"spin button at 120 dpi", {553, 24, 16, 24}, 20, {691, 30, 20, 30}},
        {"144 dpi", {288, 104, 174, 16}, 24, {432, 156, 261, 24}},
        // Halves round away from zero: 408 × 13 ÷ 16 = 331.5 gives 332, 456 × 13 ÷ 16 = 370.5 371.
        {"smaller text", {408, 456, 185, 25}, 13, {332, 371, 150, 20}},
    };
    for (const Case& c : cases) {
        const ControlRect scaled = ScaledRect(c.designed, c.text_height, 16);
        EXPECT_EQ(scaled.left, c.scaled.left) << c.name;
        EXPECT_EQ(scaled.top, c.scaled.top) << c.name;
        EXPECT_EQ(scaled.width, c.scaled.width) << c.name;
        EXPECT_EQ(scaled.height, c.scaled.height) << c.name;
    }
}

}  // namespace
}  // namespace otacky::form
