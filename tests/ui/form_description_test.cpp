// The form description's tables, made from unit1.ui at build time for the Win32 window, say what
// the Qt form built from the same file has: each control's kind, place, size, text, font height,
// spin range and field, and the label's field.
#include "form/form_description.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "ui/unit1.h"
#include "ui/up_down.h"

namespace otacky::form {
namespace {

QString Text(const char16_t* text) {
    return QString::fromStdU16String(text);
}

TEST(FormDescriptionTest, TablesSayWhatTheQtFormHas) {
    QWidget window;
    Ui::TForm1 form;
    form.setupUi(&window);
    EXPECT_EQ(Text(kWindow.caption), window.windowTitle());
    // uic gives a top-level form only its size; the place is kept as a property of its own.
    EXPECT_EQ(QSize(kWindow.width, kWindow.height), window.size());
    EXPECT_EQ(QPoint(kWindow.left, kWindow.top), window.property("designedPlace").toPoint());
    EXPECT_EQ(kWindow.font_height, window.property("fontHeight").toInt());
    EXPECT_EQ(kWindow.designed_text_height, window.property("designedTextHeight").toInt());

    ASSERT_EQ(std::size(kControls), 26u);
    for (const ControlDescription& control : kControls) {
        SCOPED_TRACE(control.name);
        auto* widget = window.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(QRect(control.left, control.top, control.width, control.height),
                  widget->geometry());
        EXPECT_EQ(control.font_height, widget->property("fontHeight").toInt());
        switch (control.kind) {
            case ControlKind::kLabel: {
                auto* label = qobject_cast<QLabel*>(widget);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(Text(control.text), label->text());
                const QString buddy = label->buddy() ? label->buddy()->objectName() : QString();
                EXPECT_EQ(QString::fromUtf8(control.buddy), buddy);
                break;
            }
            case ControlKind::kEdit: {
                auto* edit = qobject_cast<QLineEdit*>(widget);
                ASSERT_NE(edit, nullptr);
                EXPECT_EQ(Text(control.text), edit->text());
                break;
            }
            case ControlKind::kButton: {
                auto* button = qobject_cast<QPushButton*>(widget);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(Text(control.text), button->text());
                break;
            }
            case ControlKind::kUpDown: {
                auto* up_down = qobject_cast<TUpDown*>(widget);
                ASSERT_NE(up_down, nullptr);
                EXPECT_EQ(QString::fromUtf8(control.associate), up_down->associate());
                EXPECT_EQ(control.lowest, up_down->lowest());
                EXPECT_EQ(control.highest, up_down->highest());
                EXPECT_EQ(control.position, up_down->position());
                break;
            }
        }
    }
}

// Tab order: the fields and the button in the Qt form's focus chain, in the tables' order.
TEST(FormDescriptionTest, TabOrderIsTheQtFormsFocusChain) {
    QWidget window;
    Ui::TForm1 form;
    form.setupUi(&window);
    std::vector<const ControlDescription*> ordered(std::size(kControls), nullptr);
    int in_order = 0;
    for (const ControlDescription& control : kControls) {
        if (control.tab_order < 0) continue;
        ASSERT_LT(control.tab_order, static_cast<int>(ordered.size()));
        ordered[control.tab_order] = &control;
        ++in_order;
    }
    ASSERT_EQ(in_order, 11);
    for (int i = 0; i + 1 < in_order; ++i) {
        QWidget* widget = window.findChild<QWidget*>(ordered[i]->name);
        QWidget* next = window.findChild<QWidget*>(ordered[i + 1]->name);
        EXPECT_EQ(widget->nextInFocusChain(), next) << ordered[i]->name;
    }
}

}  // namespace
}  // namespace otacky::form
