/*
 * Builds the calculator's window from the generated form, fits it to the screen's density and
 * passes presses of its button to the calculate command. The constructor fills a table of controls
 * indexed by their enum; scaling, arrow-key focus and the command's access to fields and labels go
 * through it, so it has to be filled before they run. The command works on the window itself
 * through Text and ShowResult, with the number format that changeEvent renews.
 */
#include "ui/unit1.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "calculation/number/number_text.h"
#include "form/calculate_command.h"
#include "form/form_behaviour.h"
#include "form/form_layout.h"
#include "form/window_rules.h"
#include "ui/application_frame.h"

namespace {

// Font heights in the form are pixels as designed: negative for the character height alone,
// positive for the whole cell (with internal leading). Returns the pixel size Qt takes.
int PixelSizeForHeight(QFont font, int height) {
    if (height < 0) return -height;
    // A font grows in proportion to its pixel size, so one measurement at 100 pixels is enough: if
    // ascent and descent then make 125, a cell of 20 needs 20 × 100 ÷ 125 = 16. The lower bound of
    // 1 is there because Qt takes only sizes above 0.
    constexpr int kProbe = 100;
    font.setPixelSize(kProbe);
    const QFontMetricsF metrics(font);
    return std::max(
        1, static_cast<int>(std::lround(height * kProbe / (metrics.ascent() + metrics.descent()))));
}

void SetFontHeight(QWidget* widget, int height) {
    QFont font = widget->font();
    font.setPixelSize(PixelSizeForHeight(font, height));
    widget->setFont(font);
}

otacky::form::TextSize LabelTextSize(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const std::u16string text = label->text().toStdU16String();
    return {metrics.horizontalAdvance(
                QString::fromStdU16String(std::u16string(otacky::form::LabelText(text)))),
            metrics.height()};
}

void FitLabel(QLabel* label) {
    const otacky::form::TextSize size = LabelTextSize(label);
    label->resize(size.width, size.height);
}

constexpr char kFontHeight[] = "fontHeight";
constexpr char kDesignedPlace[] = "designedPlace";
constexpr qreal kDesignedDotsPerInch = 96;

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(otacky::ui::UserNumberFormat(), parent) {}

TForm1::TForm1(otacky::NumberFormat format, QWidget* parent)
    : QWidget(parent), number_format_(format) {
    // Creates ClientArea, the controls and the properties read below, so it comes before
    // everything else.
    setupUi(this);
    // uic sizes a window but does not place it.
    move(property(kDesignedPlace).toPoint());
    ClientArea->setBackgroundRole(QPalette::Button);
    ClientArea->setAutoFillBackground(true);

    // Attach writes the spin button's position over the text the form gave the field. A name that
    // finds no TEdit gives null and leaves the spin button untied.
    for (TUpDown* up_down : {UpDown1, UpDown2, UpDown3, UpDown4}) {
        up_down->Attach(ClientArea->findChild<TEdit*>(up_down->associate()));
    }
    // kControls must be in the order of the Control enum, because Control() uses the enumerator as
    // the index. Each name must belong to a child of ClientArea: ScaleForScreen uses the pointers
    // unchecked.
    for (int index = 0; index < otacky::form::kControlCount; ++index) {
        controls_[static_cast<std::size_t>(index)] =
            ClientArea->findChild<QWidget*>(otacky::form::kControls[index].name);
    }
    // The form writes the fields' numbers with a comma; the window, with its separator.
    for (TEdit* field : ClientArea->findChildren<TEdit*>()) {
        field->setText(QString::fromStdU16String(otacky::form::StartText(
            field->text().toStdU16String(), static_cast<char16_t>(DecimalSeparator()))));
    }

    Button1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this,
            [this] { otacky::ui::Guarded([this] { Button1Click(); }); });

    ScaleForScreen(screen() ? screen()->logicalDotsPerInch() : kDesignedDotsPerInch);
    auto* first = static_cast<QLineEdit*>(Control(otacky::form::kFirstFocus));
    first->setFocus(Qt::OtherFocusReason);
    // The window is not shown yet, and the focus event that comes with its activation leaves
    // TEdit's selection alone, so the first field's text is selected here.
    first->selectAll();
}

QWidget* TForm1::Control(otacky::form::Control control) const {
    return controls_[static_cast<std::size_t>(control)];
}

void TForm1::Button1Click() {
    otacky::form::RunCalculateCommand(*this, number_format_);
}

std::string TForm1::Text(otacky::form::Control field) const {
    return static_cast<QLineEdit*>(Control(field))->text().toStdString();
}

void TForm1::ShowResult(otacky::form::Control label, const std::string& text) {
    auto* shown = static_cast<QLabel*>(Control(label));
    shown->setText(QString::fromStdString(text));
    // No layout manager resizes the label, so it is fitted to each new text; a longer result would
    // otherwise be cut off.
    FitLabel(shown);
}

void TForm1::ScaleForScreen(qreal dots_per_inch) {
    const int designed_text_height = otacky::form::kWindow.designed_text_height;
    // Starts from the designed height each time, so repeated calls do not add up. A height of -11
    // at 120 dpi gives -13.75, rounded to -14: a font of 14 pixels.
    const int window_font_height = static_cast<int>(
        std::lround(property(kFontHeight).toInt() * dots_per_inch / kDesignedDotsPerInch));
    SetFontHeight(this, window_font_height);
    const int text_height = QFontMetrics(font()).height();

    for (QWidget* control : controls_) {
        const QVariant own_font_height = control->property(kFontHeight);
        if (own_font_height.isValid()) {
            SetFontHeight(control, otacky::form::Scaled(own_font_height.toInt(), text_height,
                                                        designed_text_height));
        }
    }
    // Comes after all fonts are set, since both callbacks measure the controls' fonts as they are
    // now.
    const otacky::form::FormLayout layout = otacky::form::CalculateLayout(
        text_height, {[this](otacky::form::Control label) {
                          return LabelTextSize(static_cast<QLabel*>(Control(label)));
                      },
                      [this](otacky::form::Control field) {
                          return QFontMetrics(Control(field)->font()).height();
                      }});
    for (int index = 0; index < otacky::form::kControlCount; ++index) {
        const otacky::form::ControlRect& place = layout.places[static_cast<std::size_t>(index)];
        controls_[static_cast<std::size_t>(index)]->setGeometry(place.left, place.top, place.width,
                                                                place.height);
    }
    // Scroll bars appear when the client area is smaller than the controls' extent.
    ClientArea->setMinimumSize(layout.width, layout.height);
}
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The type is checked before the cast to QKeyEvent. A handled key ends here and never reaches
    // the button's own key handling.
    if (watched == Button1 && event->type() == QEvent::KeyPress &&
        HandleButtonKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::HandleButtonKey(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Not a default button, but pressed by Enter while it has the focus (Space is Qt's
            // own).
            Button1->click();
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Up: {
            // With a Tab or Backtab reason a TEdit selects its whole text on arrival, as it does
            // for the Tab key.
            const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
            Control(otacky::form::ArrowKeyTarget(otacky::form::kCommandButton, forward ? 1 : -1))
                ->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        default:
            return false;
    }
}

// Numbers already on display are not rewritten; the next calculation uses the new format.
void TForm1::changeEvent(QEvent* event) {
    // On Windows Qt sends this after the system announces changed regional settings.
    if (event->type() == QEvent::LocaleChange) number_format_ = otacky::ui::UserNumberFormat();
    QWidget::changeEvent(event);
}
