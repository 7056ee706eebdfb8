// The application frame's rules that need no window: the title and the text of an error box.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <new>
#include <optional>

#include "calculation/number/failures.h"
#include "form/window_rules.h"
#include "support/message_boxes.h"
#include "ui/application_frame.h"

namespace otacky::ui {
namespace {

// The tests feed tables of inputs to small functions and compare the texts that come back, so a
// new rule is covered by adding a row. Title and failure text are checked directly as strings. A
// number reader is compared with Qt's own result instead of a written answer. The last two tests
// need the running application object: one lets handlers throw inside Guarded and collects the
// boxes that open, the other reads the icon the application object carries.
TEST(ApplicationTitleTest, FileNameCutAtFirstDotWithTheRestInLowerCase) {
    struct Case {
        const char* path;
        const char* title;
    };
    // Both slashes separate folders, and the cut is at the first dot of the file name, so
    // "moje.kalkulacka.exe" gives "moje" and ".otacky" leaves nothing. The first letter keeps its
    // case while the rest is lowered, also outside ASCII: "ŠROUB" becomes "Šroub".
    const Case cases[] = {
        {"C:\\Programy\\OTACKY.EXE", "Otacky"},
        {"moje.kalkulacka.exe", "moje"},
        {"Ab.exe", "Ab"},
        {"/usr/bin/otacky", "otacky"},
        {"/opt/Jawa/OTACKY", "Otacky"},
        {"/home/jan/.otacky", ""},
        {"/usr/bin/ŠROUB.bin", "Šroub"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.path)), QString::fromUtf8(c.title))
            << c.path;
}

TEST(FailureTextTest, FullStopOnlyAfterCharactersSortingAfterIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    // The last character is compared with the full stop, code 0x2E. A bracket (0x29) and an
    // exclamation mark (0x21) lie below it and get nothing, while a slash (0x2F) lies just above
    // and gets one. An empty message stays empty.
    const Case cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Already ends.", "Already ends."},
        {"Ends with a bracket)", "Ends with a bracket)"},
        {"Ends with a mark!", "Ends with a mark!"},
        {"Ends with a slash/", "Ends with a slash/."},
        {"Ends with a letter č", "Ends with a letter č."},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailureText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << c.message;
}

// The spin buttons read their fields with the toolkit-free rule; it must read every text as Qt's
// own whole-number reading (blanks trimmed, then toInt in decimal) does.
TEST(SpinButtonReadingTest, ReadsAFieldAsQtReadsAWholeNumber) {
    // The edges of int are here on both sides: 2147483647 fits and 2147483648 overflows. No
    // expected values are listed, because Qt's answer for the same text decides.
    const char* const texts[] = {"13",
                                 " 120 ",
                                 "\t+5\n",
                                 "-0",
                                 "007",
                                 "\u00a055\u3000",
                                 "2147483647",
                                 "-2147483648",
                                 "2147483648",
                                 "13,5",
                                 "13.0",
                                 "1 2",
                                 "+-5",
                                 "- 5",
                                 "+",
                                 "",
                                 "   ",
                                 "abc",
                                 "0x10",
                                 "1e3",
                                 "\u0661\u0662",
                                 "\uff11\uff13",
                                 "1\u00a0000",
                                 "\u2003-12\u2029"};
    for (const char* text : texts) {
        const QString field = QString::fromUtf8(text);
        bool ok = false;
        const int qt_number = field.trimmed().toInt(&ok, 10);
        const std::optional<int> number = form::WholeNumber(field.toStdU16String());
        EXPECT_EQ(number.has_value(), ok) << text;
        // The numbers are compared only when both readers accept the text; a refused text has no
        // number to compare.
        if (ok && number) {
            EXPECT_EQ(*number, qt_number) << text;
        }
    }
}

TEST(GuardedTest, ShowsAnyFailureInOneErrorBoxAndGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        const char* shown;
    };
    // The second text is what() of the standard library with the full stop added. A thrown int
    // carries no message, so its box is expected to be empty.
    const Case cases[] = {
        {"a calculation failure", [] { throw EOverflow(); }, "Floating point overflow."},
        {"any other exception", [] { throw std::bad_alloc(); }, "std::bad_alloc."},
        {"something that is not an exception", [] { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        const auto boxes = testing::RunClosingBoxes([&] { Guarded(c.handler); });
        // This must stop the test on a wrong count, since the next lines index the first box.
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(boxes[0].title, ApplicationTitle()) << c.name;
    }
    // A handler that returns normally must open no box.
    EXPECT_TRUE(testing::RunClosingBoxes([] { Guarded([] {}); }).empty());
}

TEST(MainIconTest, TheApplicationCarriesItsIconInTheTaskbarSizes) {
    const QIcon icon = QApplication::windowIcon();
    for (int size : {16, 24, 32, 48, 64}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
    // The dial's face is opaque in the middle.
    const QImage image = icon.pixmap(QSize(64, 64)).toImage();
    // An alpha of 255 is full opacity. The pixel has to lie inside the image, so a smaller pixmap
    // than the 64 by 64 asked for could break this check.
    EXPECT_EQ(qAlpha(image.pixel(32, 20)), 255);
}

}  // namespace
}  // namespace otacky::ui
