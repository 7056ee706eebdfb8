// The main window as a user meets it: texts, focus, keys, spin buttons, the result line, the
// error box, and the layout at another text height. Driven with key and mouse events.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "calculation/number/number_text.h"
#include "support/case_table.h"
#include "support/message_boxes.h"
#include "support/shown_form.h"
#include "ui/application_frame.h"
#include "ui/unit1.h"

namespace otacky::ui {
namespace {

using testing::RunClosingBoxes;
using testing::SeenBox;

// A table of the cases the desktop's and the page's tests share (tests/form/cases/).
std::vector<testing::CaseRow> FormCases(const char* table) {
    return testing::ReadCaseTable(std::string(OTACKY_FORM_CASES) + "/" + table);
}

// A table's text as a QString, every character kept (QString::fromUtf8 and fromUtf16 drop a
// leading byte order mark).
QString Text(const std::string& utf8) {
    // The named local must outlive the constructor call on the next line, which reads through its
    // pointer.
    const std::u16string text = testing::Utf16(utf8);
    // QChar is one UTF-16 code unit, as char16_t is, so the units are taken over as they stand.
    // The constructor copies them, so the result does not depend on the local string, and the
    // explicit length keeps a null character inside the text.
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// Drives the form through key and mouse events, so that its own handlers do the work. The tests
// lean on the start texts: speed 65, gear 2, circumference 1,7 and 55 in Edit5, which together
// with the rest give 6551,5.
class WindowTest : public testing::ShownForm {
  protected:
    // Replaces the field's text: it is cleared first, then each UTF-16 unit goes as an event of
    // its own. In "13č" the 1 and the 3 go through keyClick, while č (U+010D, 269) takes the other
    // branch.
    void Type(QWidget* field, const QString& text) {
        Clear(field);
        // keyClicks handles ASCII only: other characters go as key events carrying their text.
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(field, c.toLatin1());
            } else {
                // There is no key code for such a character; a line edit inserts the event's text,
                // not its key. sendEvent delivers before it returns, so the event can live on the
                // stack.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(field, &press);
            }
        }
    }

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Only the sign of the direction counts: above zero clicks the up arrow, anything else the
    // down arrow, one click a call.
    void ClickArrow(TUpDown* up_down, int direction) {
        const QRect arrow = direction > 0 ? up_down->UpArrowRect() : up_down->DownArrowRect();
        QTest::mouseClick(up_down, Qt::LeftButton, Qt::NoModifier, arrow.center());
    }

    // A control by its name in the form, and the text it shows.
    QWidget* Named(const std::string& name) {
        auto* control = form().findChild<QWidget*>(QString::fromStdString(name));
        // EXPECT and not ASSERT, which needs a function returning void. A missing control
        // therefore comes back as null after the failure is noted, and TextOf takes null: both
        // casts give null and the text is empty.
        EXPECT_NE(control, nullptr) << "the form has no " << name;
        return control;
    }
    // Knows fields and labels only; a button reads as an empty text, so its caption has to be
    // checked directly.
    static QString TextOf(QWidget* control) {
        if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
        if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
        return {};
    }

    // Runs the event loop until the focus arrives, for 2 seconds at the longest, since focus can
    // move only after pending events are handled. Returns false on a timeout, so callers must
    // check the result.
    bool WaitForFocus(QWidget* widget) {
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == widget; }, 2000);
    }
};

TEST_F(WindowTest, StartsWithTheDesignedTextsAndTheFocusInTheSpeedField) {
    EXPECT_EQ(form().windowTitle(), QString::fromUtf8("Výpočet otáček motoru pro Jawa 20,21,23"));
    // A row is a control's name and the text it must show.
    for (const testing::CaseRow& c : FormCases("start_texts.tsv")) {
        EXPECT_EQ(TextOf(Named(c[0])), Text(c[1])) << c[0];
    }
    EXPECT_EQ(QApplication::focusWidget(), form().Edit1);
    // The whole text is selected, so the first key typed replaces it.
    EXPECT_EQ(form().Edit1->selectedText(), "65");
    EXPECT_EQ(form().Button1->text(), QString::fromUtf8("Vypočítej otáčky motoru"));
    EXPECT_EQ(form().Label4->text(),
              QString::fromUtf8("Počet zubů pastorku sekundárního převodu [z]:"));
}

TEST_F(WindowTest, ControlsSitWhereDesignedAndLabelsShowTheirWholeText) {
    EXPECT_EQ(form().Edit1->geometry(), QRect(432, 24, 121, 24));
    EXPECT_EQ(form().Edit6->geometry(), QRect(432, 64, 121, 24));
    EXPECT_EQ(form().Button1->geometry(), QRect(408, 456, 185, 25));
    EXPECT_EQ(form().UpDown1->geometry(), QRect(553, 232, 16, 24));
    // A spin button touches its field: Edit1 starts at 432 and is 121 wide, so UpDown4 starts at
    // 553, with the same top and height.
    EXPECT_EQ(form().UpDown4->geometry(), QRect(553, 24, 16, 24));
    EXPECT_EQ(form().Label4->pos(), QPoint(64, 360));
    EXPECT_EQ(form().Label15->pos(), QPoint(552, 504));
    // Each label is measured in its own font. Label7 has no text before the first press, so here
    // only its height is put to the test.
    for (QLabel* label : form().ClientArea->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text()))
            << label->objectName().toStdString();
        EXPECT_GE(label->height(), metrics.height()) << label->objectName().toStdString();
    }
    // Labels before a field end before it.
    for (QLabel* label : {form().Label1, form().Label2, form().Label3, form().Label4, form().Label5,
                          form().Label9}) {
        // QRect::right() is the last column inside the rectangle (x + width - 1), so a label may
        // touch the field but not cover any of it.
        EXPECT_LT(label->geometry().right(), form().Edit1->x())
            << label->objectName().toStdString();
    }
}

TEST_F(WindowTest, ButtonShowsTheEngineSpeedBetweenItsLabels) {
    Click(form().Button1);
    EXPECT_EQ(form().Label7->text(), "6551,5");
    EXPECT_LT(form().Label6->geometry().right(), form().Label7->x());
    EXPECT_LT(form().Label7->geometry().right(), form().Label15->x());
    // The label was empty at the start, so it must have grown to hold the result.
    EXPECT_GE(form().Label7->width(),
              QFontMetrics(form().Label7->font()).horizontalAdvance("6551,5"));
}

TEST_F(WindowTest, TypedSpeedBeyondTheSpinRangeIsUsed) {
    Type(form().Edit1, "120");
    Click(form().Button1);
    EXPECT_EQ(form().Edit1->text(), "120");
    // The result is in proportion to the speed: 6551,5 × 120 / 65 is about 12095. Had the speed
    // been held to the spin button's highest, 100, it would be about 10079. A whole result is
    // shown without a separator.
    EXPECT_EQ(form().Label7->text(), "12095");
}

TEST_F(WindowTest, SpinButtonsStepWithinTheirRange) {
    ClickArrow(form().UpDown1, +1);
    EXPECT_EQ(form().Edit2->text(), "3");
    ClickArrow(form().UpDown1, -1);
    EXPECT_EQ(form().Edit2->text(), "2");
    ClickArrow(form().UpDown1, -1);
    EXPECT_EQ(form().Edit2->text(), "1");
    // Already at the lowest gear, so a further click down must change nothing.
    ClickArrow(form().UpDown1, -1);
    EXPECT_EQ(form().Edit2->text(), "1");

    // The arrow keys in a field step its spin button.
    form().Edit5->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form().Edit5, Qt::Key_Up);
    EXPECT_EQ(form().Edit5->text(), "56");
    // 40 steps from 56 would reach 96; the range ends at 80. The single Down after them must give
    // 79, which shows that the position itself stopped at 80 and the surplus presses were not
    // stored up.
    for (int i = 0; i < 40; ++i) QTest::keyClick(form().Edit5, Qt::Key_Up);
    EXPECT_EQ(form().Edit5->text(), "80");
    QTest::keyClick(form().Edit5, Qt::Key_Down);
    EXPECT_EQ(form().Edit5->text(), "79");
}

TEST_F(WindowTest, HoldingAnArrowRepeatsStepsUntilReleasedOrMovedOff) {
    const QPoint up = form().UpDown3->UpArrowRect().center();
    QTest::mousePress(form().UpDown3, Qt::LeftButton, Qt::NoModifier, up);
    EXPECT_EQ(form().Edit5->text(), "56") << "the press itself steps once";
    // The press has brought 55 to 56, so 58 takes at least two repeats, more than one late step
    // could give.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form().Edit5->text().toInt() >= 58; }, 5000));
    QTest::mouseRelease(form().UpDown3, Qt::LeftButton, Qt::NoModifier, up);
    // Read after the release, as the number of repeats until then depends on timing.
    const QString released = form().Edit5->text();
    QTest::qWait(300);
    EXPECT_EQ(form().Edit5->text(), released) << "no steps after the release";

    // Pressed, then moved off the arrow: the repeat pauses.
    QTest::mousePress(form().UpDown3, Qt::LeftButton, Qt::NoModifier, up);
    // The event says the left button is still down and the pointer is outside the control, so it
    // is a drag off the arrow and not a release.
    QMouseEvent away(QEvent::MouseMove, QPointF(-20, -20),
                     form().UpDown3->mapToGlobal(QPointF(-20, -20)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form().UpDown3, &away);
    // Taken after the move, because the second press has itself stepped the field.
    const QString moved_off = form().Edit5->text();
    QTest::qWait(700);
    EXPECT_EQ(form().Edit5->text(), moved_off);
    QTest::mouseRelease(form().UpDown3, Qt::LeftButton, Qt::NoModifier, up);
}

// Every shared step whose range is one of the form's spin buttons', on that spin button: its last
// position reached with its own arrows first, then the field's text set and an arrow clicked.
TEST_F(WindowTest, SpinButtonStartsFromTheFieldWhenItHoldsAWholeNumber) {
    for (const testing::CaseRow& c : FormCases("spin_step.tsv")) {
        SCOPED_TRACE(c[0]);
        // The columns are: description, field text, last position, lowest, highest, direction of
        // the click, expected text. The number columns must hold whole numbers, or stoi throws and
        // the test fails.
        const int last = std::stoi(c[2]), lowest = std::stoi(c[3]), highest = std::stoi(c[4]);
        TUpDown* up_down = nullptr;
        for (TUpDown* spin : form().findChildren<TUpDown*>()) {
            // The match is by range alone; where several spin buttons share one, the last found is
            // used.
            if (spin->lowest() == lowest && spin->highest() == highest) up_down = spin;
        }
        if (!up_down) continue;  // a range no spin button has
        auto* field = form().findChild<QLineEdit*>(up_down->associate());
        ASSERT_NE(field, nullptr);
        // The last position is reached from a neighbour inside the range. With a range of 1 to 3,
        // last 3 sets the field to 2 and clicks up; last 1 has nothing below it, so the field is
        // set to 2 and the click goes down.
        const int towards = last > lowest ? -1 : 1;
        field->setText(QString::number(last + towards));
        ClickArrow(up_down, -towards);
        // Stops here on a mismatch, since the step below says nothing unless the spin button
        // stands at the row's last position.
        ASSERT_EQ(field->text(), Text(c[2])) << "the last position";
        // Set directly and not typed, so that the row's text arrives whole whatever characters it
        // has.
        field->setText(Text(c[1]));
        ClickArrow(up_down, std::stoi(c[5]));
        EXPECT_EQ(field->text(), Text(c[6]));
    }
    // The Down key in the field follows the same rule as the arrow.
    Type(form().Edit1, "120");
    QTest::keyClick(form().Edit1, Qt::Key_Down);
    EXPECT_EQ(form().Edit1->text(), "99") << "clamped to 100, then one down";
}

TEST_F(WindowTest, GearOutsideOneToThreeChangesNothingAndSaysNothing) {
    Click(form().Button1);
    Type(form().Edit2, "4");
    // With a gear from 1 to 3 this text brings up an error box. No box here shows that the gear is
    // judged before the circumference is read.
    Type(form().Edit3, "abc");
    const std::vector<SeenBox> boxes = RunClosingBoxes([&] { Click(form().Button1); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form().Label7->text(), "6551,5");
}

TEST_F(WindowTest, FailureShowsAnErrorBoxAndKeepsEverything) {
    Click(form().Button1);
    Type(form().Edit3, "abc");
    const std::vector<SeenBox> boxes = RunClosingBoxes([&] { Click(form().Button1); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, ApplicationTitle());
    EXPECT_EQ(boxes[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, 1);

    EXPECT_EQ(form().Label7->text(), "6551,5");
    EXPECT_EQ(form().Edit3->text(), "abc");
    EXPECT_EQ(form().Edit1->text(), "65");
    EXPECT_EQ(form().Edit6->text(), "2,43");
    // Waited for, because the focus comes back through the event loop once the box has closed.
    EXPECT_TRUE(WaitForFocus(form().Button1));
}

TEST_F(WindowTest, ArithmeticFaultsAreShownWithAFullStop) {
    Type(form().Edit3, "0");
    // A speed other than zero divided by a zero circumference is a division by zero. Below, the
    // speed is zero as well, and 0 / 0 is an invalid operation in IEEE arithmetic, hence the other
    // message.
    std::vector<SeenBox> boxes = RunClosingBoxes([&] { Click(form().Button1); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Floating point division by zero.");
    Type(form().Edit1, "0");
    boxes = RunClosingBoxes([&] { Click(form().Button1); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid floating point operation.");
}

TEST_F(WindowTest, CzechTextReachesTheMessageIntact) {
    Type(form().Edit4, QString::fromUtf8("13č"));
    // Checked before the press, so that a fault in typing is not taken for one in the message. The
    // message then quotes the whole text: the leading 13 is not read as a number by itself.
    EXPECT_EQ(form().Edit4->text(), QString::fromUtf8("13č"));
    const std::vector<SeenBox> boxes = RunClosingBoxes([&] { Click(form().Button1); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("'13č' is not a valid floating point value."));
    EXPECT_EQ(form().Edit4->text(), QString::fromUtf8("13č"));
}

TEST_F(WindowTest, TabCyclesTheFieldsAndTheButtonSkippingSpinButtons) {
    // Starts from Edit1, which has the focus when the window opens, and ends there, so the list is
    // one full cycle and the backward one can begin from the same field.
    const std::vector<QWidget*> forward = {form().Edit2,   form().Edit3, form().Edit4, form().Edit5,
                                           form().Button1, form().Edit6, form().Edit1};
    for (QWidget* expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // ASSERT, because each Tab goes to whatever has the focus: after one wrong stop every
        // later one would be wrong too.
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
        if (auto* field = qobject_cast<QLineEdit*>(expected)) {
            EXPECT_EQ(field->selectedText(), field->text());
        }
    }
    const std::vector<QWidget*> backward = {form().Edit6, form().Button1, form().Edit5,
                                            form().Edit4, form().Edit3,   form().Edit2,
                                            form().Edit1};
    for (QWidget* expected : backward) {
        // Qt reports Shift+Tab as the key Backtab with Shift held.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
}

TEST_F(WindowTest, EnterAndSpaceOnTheButtonPressItButNotEnterOrEscInAField) {
    QTest::keyClick(form().Edit1, Qt::Key_Return);
    QTest::keyClick(form().Edit1, Qt::Key_Enter);
    QTest::keyClick(form().Edit1, Qt::Key_Escape);
    // An empty result shows that none of the three keys pressed the button, and the visible window
    // that Esc did not close it.
    EXPECT_TRUE(form().Label7->text().isEmpty());
    EXPECT_TRUE(form().isVisible());

    form().Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form().Button1, Qt::Key_Return);
    EXPECT_EQ(form().Label7->text(), "6551,5");
    // Another gear gives another result, so a Space that did nothing would leave 6551,5 and be
    // noticed.
    Type(form().Edit2, "1");
    form().Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form().Button1, Qt::Key_Space);
    EXPECT_EQ(form().Label7->text(), "17681,8");
}

TEST_F(WindowTest, ArrowKeysOnTheButtonMoveAlongTheTabOrderIncludingSpinButtons) {
    form().Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form().Button1, Qt::Key_Right);
    // Tab goes from the button to Edit6; the arrow keys stop at the spin button in between. The
    // focus is put back on the button before each key, as the key before has moved it.
    EXPECT_EQ(QApplication::focusWidget(), form().UpDown2);
    form().Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form().Button1, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), form().UpDown2);
    form().Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form().Button1, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), form().Edit5);
    EXPECT_EQ(form().Edit5->selectedText(), "55");
    form().Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form().Button1, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), form().Edit5);
}

TEST_F(WindowTest, FieldsHaveNoLengthLimitAndNameTheirLabels) {
    // Longer than QLineEdit's default limit of 32767 characters, beyond which setText would cut
    // the text.
    const QString long_text(100000, QLatin1Char('7'));
    form().Edit1->setText(long_text);
    EXPECT_EQ(form().Edit1->text().size(), 100000);
    EXPECT_EQ(form().Label1->buddy(), form().Edit1);
    EXPECT_EQ(form().Label9->buddy(), form().Edit6);
    EXPECT_EQ(form().Label2->buddy(), form().Edit2);
    EXPECT_EQ(form().Label3->buddy(), form().Edit3);
    EXPECT_EQ(form().Label4->buddy(), form().Edit4);
    EXPECT_EQ(form().Label5->buddy(), form().Edit5);
}

TEST_F(WindowTest, ScalesControlsByTheWindowFontsTextHeight) {
    form().ScaleForScreen(144);
    const int text_height = QFontMetrics(form().font()).height();
    // At a text height of 16 every scale would be 1, and the checks below would pass without any
    // scaling.
    ASSERT_NE(text_height, 16);
    auto scaled = [&](int value) {
        return static_cast<int>(std::lround(value * text_height / 16.0));
    };
    // Left and top scale; width and height follow from the scaled right and bottom edges.
    EXPECT_EQ(form().Edit1->x(), scaled(432));
    EXPECT_EQ(form().Edit1->y(), scaled(24));
    EXPECT_EQ(form().Edit1->width(), scaled(432 + 121) - scaled(432));
    // The order of rounding shows here. With a text height of 23, left 408 gives 586.5, rounded to
    // 587, and right 593 gives 852, so the width is 265; scaling the width 185 by itself would
    // give 266.
    EXPECT_EQ(form().Button1->geometry(),
              QRect(scaled(408), scaled(456), scaled(408 + 185) - scaled(408),
                    scaled(456 + 25) - scaled(456)));
    // Fields take their height from their font; spin buttons follow their fields.
    EXPECT_EQ(form().Edit1->height(), text_height + 8);
    // right() + 1 is the first column past the field, so the two still touch at any scale.
    EXPECT_EQ(form().UpDown4->geometry(),
              QRect(form().Edit1->geometry().right() + 1, form().Edit1->y(),
                    form().UpDown4->width(), form().Edit1->height()));
    // Controls with a font of their own have it scaled too.
    EXPECT_EQ(form().Label1->font().pixelSize(), scaled(16));
    EXPECT_EQ(form().Button1->font().pixelSize(), scaled(13));

    // The way back must land on the design exactly, with no rounding left over from the larger
    // scale. The field's height is again 16 + 8 = 24.
    form().ScaleForScreen(96);
    EXPECT_EQ(form().Edit1->geometry(), QRect(432, 24, 121, 24))
        << "scaling back restores the design";
}

TEST_F(WindowTest, ScrollBarsOnlyWhenTheWindowIsSmallerThanTheControls) {
    EXPECT_FALSE(form().ScrollArea->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form().ScrollArea->verticalScrollBar()->isVisible());
    // Lower than the button's bottom edge, 456 + 25 = 481, so part of the form is out of sight.
    // Only one bar is waited for after each resize; the other is expected to have settled by then.
    form().resize(600, 400);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return form().ScrollArea->horizontalScrollBar()->isVisible(); }));
    EXPECT_TRUE(form().ScrollArea->verticalScrollBar()->isVisible());
    form().resize(972, 653);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !form().ScrollArea->verticalScrollBar()->isVisible(); }));
    EXPECT_FALSE(form().ScrollArea->horizontalScrollBar()->isVisible());
}

TEST_F(WindowTest, ChangedRegionalSettingsReloadTheSeparatorButKeepTheTexts) {
    qputenv("LC_ALL", "C");
    QEvent change(QEvent::LocaleChange);
    // Handled before the call returns, so the variable is needed only up to here.
    QApplication::sendEvent(&form(), &change);
    qunsetenv("LC_ALL");
    EXPECT_EQ(form().DecimalSeparator(), '.');
    // The comma stays although the separator is now a point: a text in a field belongs to the user
    // and is not rewritten.
    EXPECT_EQ(form().Edit3->text(), "1,7");
}

// A window started under a locale writes the form's numbers with that locale's separator, as the
// program reads it at start, so that its first press computes its own texts: "1,7" under Czech
// settings, "1.7" under English ones.
TEST(StartInLocaleTest, TheStartTextsTakeTheLocalesSeparatorAndTheFirstPressComputesThem) {
    struct Case {
        const char* locale;
        const char* circumference;
        const char* primary;
        const char* result;
    };
    const Case cases[] = {
        {"cs_CZ.UTF-8", "1,7", "2,43", "6551,5"},
        {"en_US.UTF-8", "1.7", "2.43", "6551.5"},
    };
    const QByteArray own_locale = qgetenv("LC_ALL");
    for (const Case& c : cases) {
        try {
            // The constructor throws runtime_error for a locale the system does not have. The test
            // is then skipped, as such a machine can tell nothing about the form.
            std::locale probe(c.locale);
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << c.locale << " is not generated here (tools/install-deps test does it)";
        }
        // Has to come before the form is built, which takes its separator and start texts from the
        // locale at that moment.
        qputenv("LC_ALL", c.locale);
        {
            // A form of its own and not a fixture's, which would be built before the locale is
            // set. The inner block destroys it before the next locale's turn.
            TForm1 form;
            form.show();
            EXPECT_EQ(form.Edit3->text(), c.circumference) << c.locale;
            EXPECT_EQ(form.Edit6->text(), c.primary) << c.locale;
            EXPECT_TRUE(
                RunClosingBoxes([&] { QTest::mouseClick(form.Button1, Qt::LeftButton); }).empty())
                << c.locale << ": the first press found an error";
            EXPECT_EQ(form.Label7->text(), c.result) << c.locale;
        }
    }
    // Null means the variable was not set at all, so it is removed again and not left as an empty
    // value.
    if (own_locale.isNull()) {
        qunsetenv("LC_ALL");
    } else {
        qputenv("LC_ALL", own_locale);
    }
}

}  // namespace
}  // namespace otacky::ui
