// A second baseline of the start-up benchmark: a bare Win32 window with the calculator's manifest
// and its 26 controls as plain Windows controls at their designed places, all in one font,
// started, shown and closed like the calculator. What otacky.exe spends beyond it is its own.
// Built a second time with BARE_FORM_FOCUSED, it also gives its first field the focus when it is
// activated, as the calculator does: what that focus costs (an edit control's first focus) is
// then in the baseline too.
// windows.h first: commctrl.h builds on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include "form/form_behaviour.h"
#include "form/form_description.h"

namespace {

HWND first_field = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_ACTIVATE && LOWORD(w) != WA_INACTIVE && first_field) {
        SetFocus(first_field);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

const wchar_t* ClassOf(otacky::form::ControlKind kind) {
    switch (kind) {
        case otacky::form::ControlKind::kEdit:
            return L"EDIT";
        case otacky::form::ControlKind::kButton:
            return L"BUTTON";
        case otacky::form::ControlKind::kUpDown:
            return UPDOWN_CLASSW;
        case otacky::form::ControlKind::kLabel:
            break;
    }
    return L"STATIC";
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = instance;
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = L"BareForm";
    RegisterClassExW(&window_class);
    const otacky::form::WindowDescription& form = otacky::form::kWindow;
    const HWND window =
        CreateWindowExW(0, L"BareForm", L"Bare form", WS_OVERLAPPEDWINDOW, form.left, form.top,
                        form.width, form.height, nullptr, nullptr, instance, nullptr);
    const HFONT font = CreateFontW(form.font_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    int index = 0;
    for (const otacky::form::ControlDescription& control : otacky::form::kControls) {
        const HWND child = CreateWindowExW(
            0, ClassOf(control.kind), reinterpret_cast<const wchar_t*>(control.text),
            WS_CHILD | WS_VISIBLE, control.left, control.top, control.width, control.height, window,
            nullptr, instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
#ifdef BARE_FORM_FOCUSED
        if (index == static_cast<int>(otacky::form::kFirstFocus)) first_field = child;
#endif
        ++index;
    }
    ShowWindow(window, show_command);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
