// The frame around the calculator on Windows: the application object with its hidden window,
// which stands for the program in the taskbar under its title and owns the main window and the
// error boxes; the message loop; the regional settings; and the one place where failures are
// shown to the user.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "calculation/number/number_text.h"
#include "win32/own_window_class.h"

namespace otacky::win32 {

class TForm1;

// The decimal separator of a locale's regional settings. The window asks it through this, so
// that a test can answer instead of the system (Wine keeps a running program's regional
// settings as they were at its start).
using SeparatorReader = std::u16string (*)(LCID locale);
std::u16string SystemDecimalSeparator(LCID locale);
void SetSeparatorReader(SeparatorReader reader);

// The running program's file name made into the title of the taskbar entry and the error boxes.
std::u16string ApplicationTitle();

// Rounding to nearest, no pending faults.
void SetFloatingPointEnvironment();

class TApplication {
  public:
    explicit TApplication(HINSTANCE instance);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    HINSTANCE Instance() const { return instance_; }
    // The number format the window reads and writes numbers in: the regional settings' of the
    // thread's locale, read at start and again when the system says that they changed.
    NumberFormat Format() const { return number_format_; }
    // Reads the decimal separator of `locale`'s regional settings into Format(), and gives it to
    // the main window once it is shown.
    void LoadRegionalSettings(LCID locale);
    // The hidden application window.
    HWND Handle() const { return handle_; }
    // The main window once Show has been called (null before and after it exists).
    HWND MainWindow() const;

    // Shows the application's taskbar entry and the main window as `show_command` asks
    // (SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE: only the taskbar entry, minimised, until the user
    // restores it; anything else: as designed).
    void Show(TForm1& form, int show_command);
    // Runs the message loop until the main window is closed; returns the exit code.
    int Run();
    // Handles the messages waiting in the queue, as the loop would (for tests).
    void ProcessMessages();

  private:
    friend LRESULT CALLBACK ForwardToOwner<TApplication>(HWND, UINT, WPARAM, LPARAM);
    LRESULT HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l);
    void Dispatch(MSG& message);
    void ReloadRegionalSettings();

    HINSTANCE instance_;
    HWND handle_ = nullptr;
    TForm1* form_ = nullptr;
    UINT taskbar_created_ = 0;
    NumberFormat number_format_;
};

// The one application object while it exists: ShowFailure needs its window.
extern TApplication* Application;

// Shows a failure's message in a modal error box with the stop icon, titled ApplicationTitle;
// the main window is disabled while it is open, and the focus goes back to where it was.
void ShowFailure(std::u16string_view message);

// Runs an event handler; a failure it raises is shown with ShowFailure and goes no further, so
// that no exception leaves a window procedure.
void Guarded(const std::function<void()>& handler);

// Starts the calculator and runs it until its window is closed; returns the exit code.
int RunApplication(HINSTANCE instance, int show_command);

}  // namespace otacky::win32
