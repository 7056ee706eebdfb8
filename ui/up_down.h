// A spin button: a vertical pair of arrows attached to the right edge of its field. It steps a
// whole-number position by 1 between its lowest and highest values (no wrap-around), repeats
// steps without acceleration while an arrow is held, steps on the Up and Down keys in its field,
// and writes each new position into the field. The field itself still accepts any text.
//
// Stepping starts from the field's text when that is a whole number (clamped into the range
// first), otherwise from the last position the spin button had: "120" in a 0–100 field steps
// down to 99, "13,5" or "abc" steps from where the arrows last were.
#pragma once

#include <QBasicTimer>
#include <QPointer>
#include <QWidget>

class QLineEdit;

class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString associate READ associate WRITE setAssociate)
    Q_PROPERTY(int lowest READ lowest WRITE setLowest)
    Q_PROPERTY(int highest READ highest WRITE setHighest)
    Q_PROPERTY(int position READ position WRITE setPosition)

  public:
    explicit TUpDown(QWidget* parent = nullptr);

    // The object name of the field, as the form gives it; Attach() ties the two.
    QString associate() const { return associate_; }
    void setAssociate(const QString& name) { associate_ = name; }
    int lowest() const { return lowest_; }
    void setLowest(int value) { lowest_ = value; }
    int highest() const { return highest_; }
    void setHighest(int value) { highest_ = value; }
    int position() const { return position_; }
    void setPosition(int value) { position_ = value; }

    // Ties the spin button to `field`, writes the position into it and sits at its right edge.
    void Attach(QLineEdit* field);
    // Takes the field's place again: left at the field's right edge, same top and height.
    void FollowField();
    // One step up (+1) or down (-1).
    void Step(int direction);

    // Where the arrows are, for a click: the upper and the lower half.
    QRect UpArrowRect() const;
    QRect DownArrowRect() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    void WritePosition();
    // Steps for the Up and Down keys; false for any other key.
    bool StepForKey(int key);

    QString associate_;
    int lowest_ = 0;
    int highest_ = 100;
    int position_ = 0;
    QPointer<QLineEdit> field_;
    // The arrow held down (+1 up, -1 down, 0 none) and the timer that repeats its step.
    int held_ = 0;
    bool on_held_arrow_ = false;
    QBasicTimer repeat_;
};
