/*
 * Starts the Windows program and keeps it running. RunApplication creates the application object
 * and its hidden window, reads the decimal separator, builds the form with the resulting number
 * format, then pumps messages until the loop ends. Messages pass through Dispatch, which offers
 * them to the form first; those for the hidden window reach HandleMessage, which restores or
 * closes the form and reloads the regional settings. The global Application pointer lets
 * ShowFailure find both windows, and form_ is null whenever no form is attached.
 */
#include "win32/application.h"

#include <commctrl.h>

#include <cfenv>
#include <exception>

#include "calculation/number/number_text.h"
#include "form/form_behaviour.h"
#include "form/window_rules.h"
#include "win32/text.h"
#include "win32/unit1.h"

namespace otacky::win32 {

TApplication* Application = nullptr;

namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";

// Consulted at each load of the regional settings, so a new reader takes effect only from the next
// load.
SeparatorReader separator_reader = SystemDecimalSeparator;

std::u16string LowerCase(std::u16string_view text) {
    std::u16string lower(text);
    if (!lower.empty()) {
        CharLowerBuffW(reinterpret_cast<wchar_t*>(lower.data()), static_cast<DWORD>(lower.size()));
    }
    return lower;
}

}  // namespace

std::u16string SystemDecimalSeparator(LCID locale) {
    wchar_t separator[8] = {};
    // The call returns 0 on failure, and the separator then falls back to a point.
    if (GetLocaleInfoW(locale, LOCALE_SDECIMAL, separator, 8) == 0) return u".";
    return std::u16string(AsUtf16(separator));
}

void SetSeparatorReader(SeparatorReader reader) {
    separator_reader = reader;
}

void TApplication::LoadRegionalSettings(LCID locale) {
    // The calculation's rule: a separator of one ASCII character, otherwise ".".
    number_format_ = NumberFormatOf(std::string_view(ToUtf8(separator_reader(locale))));
    // At start no form is attached yet and the form gets the format through its constructor; later
    // changes reach it here.
    if (form_) form_->UseNumberFormat(number_format_);
}

std::u16string ApplicationTitle() {
    std::u16string path(MAX_PATH, u'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t*>(path.data()),
                                                static_cast<DWORD>(path.size()));
        // A path that does not fit is cut and the buffer's full size returned, so only a smaller
        // length proves it whole; otherwise the buffer doubles, from 260 to 520 characters and so
        // on.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return form::ApplicationTitle(path, LowerCase);
}

void SetFloatingPointEnvironment() {
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TApplication::TApplication(HINSTANCE instance) : instance_(instance) {
    Application = this;
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RegisterOwnWindowClass<TApplication>(instance, kApplicationClass);
    TForm1::RegisterWindowClass(instance);
    taskbar_created_ = RegisterWindowMessageW(L"TaskbarCreated");
    // No size: all it shows is its taskbar entry.
    const std::u16string title = ApplicationTitle();
    handle_ = CreateWindowExW(0, kApplicationClass, AsWide(title),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                              0, 0, nullptr, nullptr, instance, this);
}

TApplication::~TApplication() {
    if (handle_) DestroyWindow(handle_);
    if (Application == this) Application = nullptr;
}

HWND TApplication::MainWindow() const {
    return form_ ? form_->Handle() : nullptr;
}

void TApplication::Show(TForm1& form, int show_command) {
    form_ = &form;
    // Clears the pointer when the form goes, so that MainWindow, Dispatch and HandleMessage stop
    // using it.
    form.OnDestroy([this] { form_ = nullptr; });
    // Started minimised, the form stays hidden until SC_RESTORE arrives in HandleMessage.
    if (show_command == SW_SHOWMINNOACTIVE || show_command == SW_SHOWMINIMIZED ||
        show_command == SW_MINIMIZE) {
        ShowWindow(handle_, SW_SHOWMINNOACTIVE);
        return;
    }
    ShowWindow(handle_, SW_SHOWNOACTIVATE);
    ShowWindow(form.Handle(), show_command == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    form.FocusFirstField();
}

void TApplication::Dispatch(MSG& message) {
    const bool key = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    // Noted before the message is handled, since handling it may move the focus; it is compared
    // afterwards for key presses only.
    const HWND focus = key ? GetFocus() : nullptr;
    // The form's own keys come before the dialog keys, and a message either of them took must not
    // be dispatched again.
    const bool handled =
        form_ && (form_->PreTranslate(message) || IsDialogMessageW(form_->Handle(), &message));
    if (!handled) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // A control the keyboard moved the focus to (Tab, Shift+Tab, the arrows on the button) is
    // brought into view.
    if (key && form_ && GetFocus() != focus) form_->ShowFocusedControl();
}

int TApplication::Run() {
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
    return 0;
}

void TApplication::ProcessMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) break;
        Dispatch(message);
    }
}

void TApplication::ReloadRegionalSettings() {
    const LCID user = GetUserDefaultLCID();
    SetThreadLocale(user);
    LoadRegionalSettings(user);
}

LRESULT TApplication::HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) {
    // WM_NCCREATE arrives before CreateWindowExW returns, so messages during creation already find
    // the handle set.
    if (message == WM_NCCREATE) handle_ = window;
    // A failed registration leaves taskbar_created_ at 0, which is also WM_NULL's number, hence
    // the test against 0.
    if (message == WM_SETTINGCHANGE || (message == taskbar_created_ && taskbar_created_ != 0)) {
        ReloadRegionalSettings();
        return 0;
    }
    switch (message) {
        // Windows uses the low four bits of w itself, so they are masked off: 0xF122 becomes
        // 0xF120, SC_RESTORE.
        case WM_SYSCOMMAND:
            // The taskbar entry restored: the main window shows (again).
            if ((w & 0xFFF0) == SC_RESTORE && form_) {
                ShowWindow(handle_, SW_RESTORE);
                ShowWindow(form_->Handle(), SW_SHOW);
                SetForegroundWindow(form_->Handle());
                return 0;
            }
            break;
        case WM_CLOSE:
            // The form decides about closing; returning 0 keeps the default handling from
            // destroying the hidden window.
            if (form_) PostMessageW(form_->Handle(), WM_CLOSE, 0, 0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

void ShowFailure(std::u16string_view message) {
    if (GetCapture()) ReleaseCapture();
    const HWND focus = GetFocus();
    const HWND owner = Application ? Application->Handle() : nullptr;
    const HWND main = Application ? Application->MainWindow() : nullptr;
    // The box's owner is the hidden window, so the form has to be disabled separately. If it was
    // disabled already, it is left so afterwards.
    const bool disable = main && IsWindowEnabled(main);
    if (disable) EnableWindow(main, FALSE);
    const std::u16string text = form::FailureText(message);
    const std::u16string title = ApplicationTitle();
    MessageBoxW(owner, AsWide(text), AsWide(title), MB_OK | MB_ICONSTOP);
    if (disable) EnableWindow(main, TRUE);
    if (main) SetActiveWindow(main);
    // The box runs its own message loop, in which the focused control may have been destroyed.
    if (focus && IsWindow(focus)) SetFocus(focus);
}

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        // The failed handler may have left fault flags or another rounding mode behind; both are
        // reset before anything else runs.
        SetFloatingPointEnvironment();
        ShowFailure(FromUtf8(form::FailureMessage(std::current_exception())));
    }
}

int RunApplication(HINSTANCE instance, int show_command) {
    SetFloatingPointEnvironment();
    // Declared before the form, so destroyed after it: the form is given this object's window
    // handle.
    TApplication application(instance);
    application.LoadRegionalSettings(GetThreadLocale());
    TForm1 form(application.Instance(), application.Handle(), application.Format());
    application.Show(form, show_command);
    return application.Run();
}

}  // namespace otacky::win32
