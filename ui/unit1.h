// The calculator's main window. Its controls, their places, texts and tab order come from the
// form description (resources/unit1.ui); this class applies what the form cannot express (pixel
// font heights, scaling to the screen, the spin buttons' fields) and holds the event handlers.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "form/calculate_command.h"
#include "form/form_description.h"
#include "ui_unit1.h"

class TForm1 : public QWidget, public Ui::TForm1, private otacky::form::CommandControls {
    Q_OBJECT
  public:
    // A window that reads and writes numbers as the user's regional settings say, or in `format`.
    explicit TForm1(QWidget* parent = nullptr);
    explicit TForm1(otacky::NumberFormat format, QWidget* parent = nullptr);

    // The calculate command: the six field texts to the calculation, its result into Label7.
    // Failures are left to the caller (the application frame shows them).
    void Button1Click();

    // Scales the form for a screen of `dots_per_inch` logical density: the window font by the
    // density, then every control by the window font's text height against the designed one.
    void ScaleForScreen(qreal dots_per_inch);

    // The separator the window reads and writes numbers with: the user's regional settings', read
    // when the window is made and again when they change.
    char DecimalSeparator() const { return number_format_.decimal_separator; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    bool HandleButtonKey(int key);
    // The calculate command's side of the window.
    std::string Text(otacky::form::Control field) const override;
    void ShowResult(otacky::form::Control label, const std::string& text) override;
    // A control by its name in the form.
    QWidget* Control(otacky::form::Control control) const;

    std::array<QWidget*, otacky::form::kControlCount> controls_{};
    otacky::NumberFormat number_format_;
};
