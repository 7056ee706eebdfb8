#include "ui/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <string>

#include "form/window_rules.h"

namespace {

// Same pace for the whole hold: the first repeat after a pause, then a steady rate.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 60;

}  // namespace

// Painted by the spin button itself rather than made of two tool buttons: four of them would add
// eight widgets to the window's start-up.
TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    // Not a tab stop; the arrow keys on the push button may still move the focus here.
    setFocusPolicy(Qt::NoFocus);
}

QRect TUpDown::UpArrowRect() const {
    return QRect(0, 0, width(), height() / 2);
}

QRect TUpDown::DownArrowRect() const {
    return QRect(0, height() / 2, width(), height() - height() / 2);
}

void TUpDown::Attach(QLineEdit* field) {
    if (field_) field_->removeEventFilter(this);
    field_ = field;
    if (!field_) return;
    field_->installEventFilter(this);
    WritePosition();
    FollowField();
}

void TUpDown::FollowField() {
    if (field_) setGeometry(field_->geometry().right() + 1, field_->y(), width(), field_->height());
}

void TUpDown::Step(int direction) {
    const std::u16string text = field_ ? field_->text().toStdU16String() : std::u16string();
    position_ = otacky::form::SteppedPosition(text, position_, lowest_, highest_, direction);
    WritePosition();
}

void TUpDown::WritePosition() {
    if (field_) field_->setText(QString::number(position_));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    // The type first: a field being destroyed sends events while it is no longer a QLineEdit.
    if (event->type() == QEvent::KeyPress && watched == field_ &&
        StepForKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::keyPressEvent(QKeyEvent* event) {
    if (!StepForKey(event->key())) QWidget::keyPressEvent(event);
}

bool TUpDown::StepForKey(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    Step(key == Qt::Key_Up ? +1 : -1);
    return true;
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    held_ = UpArrowRect().contains(event->position().toPoint()) ? +1 : -1;
    on_held_arrow_ = true;
    Step(held_);
    repeat_.start(kRepeatDelayMs, this);
    update();
}

void TUpDown::mouseMoveEvent(QMouseEvent* event) {
    if (held_ == 0) return QWidget::mouseMoveEvent(event);
    on_held_arrow_ =
        (held_ > 0 ? UpArrowRect() : DownArrowRect()).contains(event->position().toPoint());
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    held_ = 0;
    repeat_.stop();
    update();
}

void TUpDown::timerEvent(QTimerEvent* event) {
    if (event->timerId() != repeat_.timerId()) return QWidget::timerEvent(event);
    // Repeat only while the pointer stays on the arrow that was pressed.
    if (held_ != 0 && on_held_arrow_) Step(held_);
    repeat_.start(kRepeatIntervalMs, this);
}

void TUpDown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const int direction : {+1, -1}) {
        QStyleOption option;
        option.initFrom(this);
        option.rect = direction > 0 ? UpArrowRect() : DownArrowRect();
        const bool pressed = held_ == direction;
        option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        option.rect = option.rect.adjusted(3, 2, -3, -2);
        style()->drawPrimitive(
            direction > 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &option,
            &painter, this);
    }
}
