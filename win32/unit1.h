// The calculator's main window on Windows, built from the form description (the tables made from
// resources/unit1.ui): Windows' own controls at the form's places, sizes, fonts and tab order,
// scaled to the screen, and the event handlers: the calculate command and the spin buttons.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

#include "form/form_description.h"
#include "win32/own_window_class.h"

namespace otacky::win32 {

class TForm1 {
  public:
    static void RegisterWindowClass(HINSTANCE instance);

    // The window and its controls, owned by `owner` (the application window), for a screen of
    // `dots_per_inch` (0: the screen's own). Not shown yet.
    TForm1(HINSTANCE instance, HWND owner, int dots_per_inch = 0);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return handle_; }
    // A control by its name in the form ("Edit1", "UpDown2", ...); null for none.
    HWND Control(std::string_view name) const;
    // A control's child-window id (for GetDlgItem, from outside the program too); 0 for none.
    static int ControlId(std::string_view name);

    // The calculate command: the six field texts to the calculation, its result into Label7.
    // Failures are left to the caller (Guarded shows them).
    void Button1Click();
    // The focus into Edit1, its text selected, as when the window first becomes active.
    void FocusFirstField();
    // Keys with rules of the window's own, before the dialog keys: Enter and the arrow keys on
    // Button1. True when the message was handled.
    bool PreTranslate(const MSG& message);
    // Called once the window is destroyed.
    void OnDestroy(std::function<void()> handler) { on_destroy_ = std::move(handler); }

  private:
    struct ControlWindow {
        const form::ControlDescription* description;
        HWND handle;
        // A spin button's position: where its arrows last were.
        int position;
    };

    friend LRESULT CALLBACK ForwardToOwner<TForm1>(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l);
    void CreateControls(HINSTANCE instance, int dots_per_inch);
    void ArrangeForScreenReaders();
    void FitLabel(HWND label);
    SIZE TextSize(HWND control, std::u16string_view text) const;
    bool StepSpinButton(HWND up_down, int delta);
    void MoveFocusAlongTabOrder(bool forward);
    void UpdateScrollBars();
    void Scroll(int bar, WORD request);
    void ScrollTo(int x, int y);
    const ControlWindow* Find(HWND handle) const;

    HWND handle_ = nullptr;
    HFONT window_font_ = nullptr;
    std::vector<HFONT> own_fonts_;
    std::vector<ControlWindow> controls_;
    // Every control but the labels, in tab order, tab stops or not.
    std::vector<HWND> tab_order_;
    HWND last_focus_ = nullptr;
    // The controls' extent at no scrolling, and how far the window is scrolled.
    SIZE extent_{0, 0};
    POINT scrolled_{0, 0};
    bool updating_scroll_bars_ = false;
    std::function<void()> on_destroy_;
};

}  // namespace otacky::win32
