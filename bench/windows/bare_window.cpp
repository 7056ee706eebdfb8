// The baseline of the start-up benchmark: a bare Win32 window with one child control, started,
// shown and closed like the calculator.
#include <windows.h>

namespace {

// WM_CLOSE falls through to DefWindowProcW, which destroys the window; the WM_DESTROY that follows
// posts WM_QUIT. Without that post the message loop would keep the process running after its
// window is gone.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = instance;
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = L"BareWindow";
    RegisterClassExW(&window_class);
    const HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", WS_OVERLAPPEDWINDOW, 28, 42, 972,
                                        653, nullptr, nullptr, instance, nullptr);
    // Created while the parent is still hidden, so the button first appears together with it in
    // ShowWindow.
    CreateWindowExW(0, L"BUTTON", L"Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 408, 456, 185,
                    25, window, nullptr, instance, nullptr);
    ShowWindow(window, show_command);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; testing for > 0 ends the loop on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
