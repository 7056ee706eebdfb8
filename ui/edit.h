// An input field as the calculator's form uses it: one line, any text of any length, and the
// whole text selected when the field is entered other than by a mouse click.
#pragma once

#include <QLineEdit>

class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TEdit(QWidget* parent = nullptr);

  protected:
    void focusInEvent(QFocusEvent* event) override;
};
