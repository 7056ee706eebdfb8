// Hostile texts typed into every field, then the button: each is answered with a result, nothing
// or one error box, and every field keeps exactly what was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <array>
#include <memory>
#include <vector>

#include "support/message_boxes.h"
#include "support/shown_form.h"
#include "ui/unit1.h"

namespace otacky::ui {
namespace {

// Every character a field can hold from a single byte value, as one text.
QString AllByteValues() {
    QString text;
    for (int code = 1; code < 256; ++code) text += QChar(code);
    return text;
}

std::vector<QString> HostileTexts() {
    return {
        QString(100000, QLatin1Char('9')),
        QString(100000, QLatin1Char('x')),
        QStringLiteral("1,") + QString(99998, QLatin1Char('5')),
        AllByteValues(),
        QString::fromUtf8("čřžýáíéůú ČŘŽ"),
        QString::fromUtf8("65 km/h 🏍️"),
        QString::fromUtf8("😀"),
        QStringLiteral(","),
        QStringLiteral("-,"),
        QStringLiteral("1e499"),
        QStringLiteral("1e4999"),
        QStringLiteral("1e5000"),
        QStringLiteral("1e0500"),
        QStringLiteral("-1E-400"),
        QStringLiteral("   "),
        QString(),
        QStringLiteral("\t3"),
        QStringLiteral("'"),
        QStringLiteral("%s%n%x"),
    };
}

class HostileInputTest : public testing::ShownForm {
  protected:
    // Enters the text as the keyboard delivers it, one key event carrying the whole text; a text
    // that starts with a control character cannot be typed, so it arrives as a paste would.
    static void Enter(QLineEdit* field, const QString& text) {
        Clear(field);
        if (text.isEmpty()) return;
        if (!text.at(0).isPrint()) {
            field->insert(text);
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(field, &press);
    }
};

TEST_F(HostileInputTest, EveryFieldKeepsWhatWasTypedAndEveryClickIsAnswered) {
    TForm1& form = this->form();
    const std::array<QLineEdit*, 6> fields = {form.Edit1, form.Edit2, form.Edit3,
                                              form.Edit4, form.Edit5, form.Edit6};
    for (QLineEdit* field : fields) {
        for (const QString& hostile : HostileTexts()) {
            // Gear 3 so that the other fields are read; the gear field gets its own turn.
            Enter(form.Edit2, QStringLiteral("3"));
            Enter(field, hostile);
            ASSERT_EQ(field->text(), hostile) << field->objectName().toStdString();
            std::array<QString, 6> before;
            for (std::size_t i = 0; i < fields.size(); ++i) before[i] = fields[i]->text();
            const QString label_before = form.Label7->text();

            const auto boxes =
                testing::RunClosingBoxes([&] { QTest::mouseClick(form.Button1, Qt::LeftButton); });

            ASSERT_LE(boxes.size(), 1u);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                ASSERT_EQ(fields[i]->text(), before[i]) << fields[i]->objectName().toStdString();
            }
            if (!boxes.empty()) {
                EXPECT_EQ(form.Label7->text(), label_before) << "a failure leaves the result";
                EXPECT_FALSE(boxes[0].text.isEmpty());
            }
        }
    }
}

}  // namespace
}  // namespace otacky::ui
