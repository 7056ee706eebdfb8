// The desktop window's rules that know no toolkit: the title from the program file's name, the
// error box's full stop, a spin button's reading of its field and its steps.
#include "form/window_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace otacky::form {
namespace {

// Lower case for the letters these tables use: ASCII, Latin-1 and the Czech capitals beyond it.
std::u16string LowerForTests(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower) {
        // In ASCII and Latin-1 a small letter lies 32 above its capital: Í, 0xCD, becomes 0xED.
        // 0xD7 sits among the Latin-1 capitals but is the multiplication sign, so it is left out.
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c = static_cast<char16_t>(c + 32);
        }
        // For these four the small letter directly follows its capital: Č is 0x10C, č 0x10D. Units
        // changed above end at 0xFE or lower, so none is changed twice.
        if (c == u'Š' || c == u'Č' || c == u'Ř' || c == u'Ž') c = static_cast<char16_t>(c + 1);
    }
    return lower;
}

// ApplicationTitle takes the lower-casing as a function, so the rule can be tested without Qt; the
// application passes one built on QString::toLower.
TEST(ApplicationTitleTest, FileNameCutAtFirstDotWithTheRestInLowerCase) {
    struct Case {
        const char16_t* path;
        const char16_t* title;
    };
    // Both kinds of slash end a folder, even mixed in one path. The first character keeps its
    // case, so moje stays as it is. A name without a dot is used whole; one that starts with a dot
    // leaves nothing.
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

// The rows lie close around the full stop, 0x2E: the hyphen, 0x2D, gets none added, the slash,
// 0x2F, does. An empty message has no last character to judge and stays empty.
TEST(FailureTextTest, FullStopOnlyAfterCharactersSortingAfterIt) {
    struct Case {
        const char16_t* message;
        const char16_t* shown;
    };
    const Case cases[] = {
        {u"Floating point overflow", u"Floating point overflow."},
        {u"Already ends.", u"Already ends."},
        {u"Ends with a bracket)", u"Ends with a bracket)"},
        {u"Ends with a mark!", u"Ends with a mark!"},
        {u"Ends with a hyphen-", u"Ends with a hyphen-"},
        {u"Ends with a slash/", u"Ends with a slash/."},
        {u"Ends with a letter č", u"Ends with a letter č."},
        // A character beyond the first plane (two UTF-16 units) counts as after ".".
        {u"'\U0001F3CD' is not a valid floating point value",
         u"'\U0001F3CD' is not a valid floating point value."},
        {u"\U0001F3CD", u"\U0001F3CD."},
        {u"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(FailureText(c.message), std::u16string(c.shown));
}

TEST(WholeNumberTest, ReadsASignedDecimalNumberWithBlanksAround) {
    struct Case {
        const char16_t* text;
        // nullopt stands for a text that is no whole number within int; the spin button then steps
        // from its last position.
        std::optional<int> number;
    };
    // The limits of int are read and the numbers one past them refused; twenty nines would
    // overflow 64 bits as well. The smallest int is written as a subtraction because 2147483648
    // alone does not fit an int. No-break and ideographic spaces count as blanks, as the row for
    // 55 shows.
    const Case cases[] = {
        {u"13", 13},
        {u"  120 ", 120},
        {u"\t+5\n", 5},
        {u"-0", 0},
        {u"007", 7},
        {u"\u00A055\u3000", 55},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"2147483648", std::nullopt},
        {u"-2147483649", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        {u"13,5", std::nullopt},
        {u"13.0", std::nullopt},
        {u"1 2", std::nullopt},
        {u"+-5", std::nullopt},
        {u"- 5", std::nullopt},
        {u"+", std::nullopt},
        {u"", std::nullopt},
        {u"   ", std::nullopt},
        {u"abc", std::nullopt},
        {u"0x10", std::nullopt},
        {u"1e3", std::nullopt},
        // Digits of other scripts and full-width digits are not decimal digits here.
        {u"\u0661\u0662", std::nullopt},
        {u"\uFF11\uFF13", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WholeNumber(c.text), c.number)
            << std::string(std::u16string_view(c.text).begin(), std::u16string_view(c.text).end());
    }
}

TEST(SteppedPositionTest, StepsFromTheFieldOrTheLastPositionWithinTheRange) {
    struct Case {
        const char* name;
        const char16_t* field;
        int last;
        int lowest;
        int highest;
        int direction;
        int position;
    };
    // A number in the field is brought into the range first, then stepped, then kept inside: 120
    // becomes 100, and up would give 101 but stays at 100. The last two rows step at the limits of
    // int, where a plain addition would overflow before the range could be applied.
    const Case cases[] = {
        {"gear up at the top stays", u"3", 3, 1, 3, +1, 3},
        {"gear down", u"3", 3, 1, 3, -1, 2},
        {"gear down at the bottom stays", u"1", 1, 1, 3, -1, 1},
        {"typed above the range steps down inside it", u"120", 65, 0, 100, -1, 99},
        {"typed above the range steps up to the top", u"120", 65, 0, 100, +1, 100},
        {"typed below the range steps up inside it", u"-7", 65, 0, 100, +1, 1},
        {"typed inside the range", u"40", 65, 0, 100, +1, 41},
        {"a fraction steps from the last position", u"13,5", 13, 10, 15, +1, 14},
        {"a text steps from the last position", u"abc", 55, 50, 80, -1, 54},
        {"an empty field steps from the last position", u"", 55, 50, 80, +1, 56},
        {"a number beyond int steps from the last position", u"99999999999", 65, 0, 100, -1, 64},
        {"at the int's top", u"", 2147483647, 0, 2147483647, +1, 2147483647},
        {"at the int's bottom", u"", -2147483647 - 1, -2147483647 - 1, 0, -1, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SteppedPosition(c.field, c.last, c.lowest, c.highest, c.direction), c.position)
            << c.name;
    }
}

// Sizes are differences of rounded edges. At text height 20 against 16 the field's left edge 432
// gives 540 and its right edge 553 gives 691.25, so 691 and a width of 151. The spin button starts
// at that same 691.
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
        // 16 is the designed text height, so a height of 20 scales by 1.25, as 120 dpi does
        // against 96.
        const ControlRect scaled = ScaledRect(c.designed, c.text_height, 16);
        EXPECT_EQ(scaled.left, c.scaled.left) << c.name;
        EXPECT_EQ(scaled.top, c.scaled.top) << c.name;
        EXPECT_EQ(scaled.width, c.scaled.width) << c.name;
        EXPECT_EQ(scaled.height, c.scaled.height) << c.name;
    }
}

}  // namespace
}  // namespace otacky::form
