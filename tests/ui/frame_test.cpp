// The application frame's rules that need no window: the title and the text of an error box.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <new>

#include "calculation/failures.h"
#include "support/message_boxes.h"
#include "ui/application_frame.h"

namespace otacky::ui {
namespace {

TEST(ApplicationTitleTest, FileNameCutAtFirstDotWithTheRestInLowerCase) {
    struct Case {
        const char* path;
        const char* title;
    };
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

TEST(GuardedTest, ShowsAnyFailureInOneErrorBoxAndGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        const char* shown;
    };
    const Case cases[] = {
        {"a calculation failure", [] { throw EOverflow(); }, "Floating point overflow."},
        {"any other exception", [] { throw std::bad_alloc(); }, "std::bad_alloc."},
        {"something that is not an exception", [] { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        const auto boxes = testing::RunClosingBoxes([&] { Guarded(c.handler); });
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(boxes[0].title, ApplicationTitle()) << c.name;
    }
    EXPECT_TRUE(testing::RunClosingBoxes([] { Guarded([] {}); }).empty());
}

TEST(MainIconTest, TheApplicationCarriesItsIconInTheTaskbarSizes) {
    const QIcon icon = QApplication::windowIcon();
    for (int size : {16, 24, 32, 48, 64}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
    // The dial's face is opaque in the middle.
    const QImage image = icon.pixmap(QSize(64, 64)).toImage();
    EXPECT_EQ(qAlpha(image.pixel(32, 20)), 255);
}

}  // namespace
}  // namespace otacky::ui
