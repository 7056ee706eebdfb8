// The calculator's main window on Windows, built from the form description (the tables made from
// resources/unit1.ui): Windows' own controls at the form's places, sizes, fonts and tab order,
// laid out for the screen's density (again whenever the window moves to a screen of another),
// scrolled as a view when the window is smaller than its controls, and the event handlers: the
// calculate command and the spin buttons.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/number/number_text.h"
#include "form/calculate_command.h"
#include "form/form_description.h"
#include "form/form_layout.h"
#include "win32/form_fonts.h"
#include "win32/own_window_class.h"
#include "win32/scrolled_view.h"

namespace otacky::win32 {

class TForm1 : private form::CommandControls {
  public:
    static void RegisterWindowClass(HINSTANCE instance);

    // The window and its controls, owned by `owner` (the application window), reading and writing
    // numbers in `format`, laid out for a screen of `dots_per_inch` (0: the density of the screen
    // the window is on). Not shown yet.
    TForm1(HINSTANCE instance, HWND owner, NumberFormat format, int dots_per_inch = 0);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return handle_; }
    // A control by its name in the form.
    HWND Control(form::Control control) const;
    // A control's child-window id (for GetDlgItem, from outside the program too).
    static int ControlId(form::Control control);
    // The density the window is laid out for.
    int DotsPerInch() const { return dots_per_inch_; }
    // The number format the calculate command reads and writes in from now on (the regional
    // settings changed); the fields keep their texts.
    void UseNumberFormat(NumberFormat format) { number_format_ = format; }

    // The calculate command: the fields' texts to the calculation, its result into the result
    // label. Failures are left to the caller (Guarded shows them).
    void Button1Click();
    // The focus into the first field, its text selected, as when the window first becomes
    // active.
    void FocusFirstField();
    // Keys and wheel turns with rules of the window's own, before the dialog keys: Enter and the
    // arrow keys on the button, the wheel over any control. True when the message was handled.
    bool PreTranslate(const MSG& message);
    // A key moved the focus: the control that has it is brought fully into view.
    void ShowFocusedControl();
    // Called once the window is destroyed.
    void OnDestroy(std::function<void()> handler) { on_destroy_ = std::move(handler); }

  private:
    struct ControlWindow {
        HWND handle = nullptr;
        // A spin button's position: where its arrows last were.
        int position = 0;
    };

    friend LRESULT CALLBACK ForwardToOwner<TForm1>(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l);
    // The messages' handlers, one for each message the window answers itself.
    void OnCommand(WPARAM w, LPARAM l);
    bool OnNotify(LPARAM l);
    LRESULT OnColorStatic(HDC dc);
    void OnActivate(WPARAM w);
    void OnDpiChanged(int dots_per_inch, const RECT& suggested);
    bool OnSysCommand(WPARAM w);
    void OnDestroyed();
    // The calculate command's side of the window.
    std::string Text(form::Control field) const override;
    void ShowResult(form::Control label, const std::string& text) override;
    void CreateControls(HINSTANCE instance, const form::FormLayout& layout, const FormFonts& fonts);
    form::FormLayout Measure(const FormFonts& fonts) const;
    void UseLayout(FormFonts fonts, const form::FormLayout& layout);
    // Fonts, places and sizes for `dots_per_inch`, and the scroll range; may run again.
    void LayOut(int dots_per_inch);
    void FitLabel(HWND label);
    bool StepSpinButton(HWND up_down, int delta);
    void MoveFocus(form::Control control);
    std::optional<form::Control> Find(HWND handle) const;

    HWND handle_ = nullptr;
    NumberFormat number_format_;
    int dots_per_inch_ = 0;
    std::optional<FormFonts> fonts_;
    std::array<ControlWindow, form::kControlCount> controls_{};
    std::optional<ScrolledView> view_;
    HWND last_focus_ = nullptr;
    std::function<void()> on_destroy_;
};

// The density of the screen a window is on (Windows 10 and later tell it for each monitor,
// earlier ones the system's).
int DotsPerInchOf(HWND window);

}  // namespace otacky::win32
