// The program's own window classes (the application window, the main window): each window
// belongs to an object of ours, given as CreateWindowExW's creation parameter, whose
// HandleMessage receives the window's messages from WM_NCCREATE on.
#pragma once

#include <windows.h>

namespace otacky::win32 {

// The window procedure of an own class: the messages of a window to
// `Owner::HandleMessage(window, message, w, l)`, or to DefWindowProc once its object has let go
// of it (GWLP_USERDATA cleared).
template <typename Owner>
LRESULT CALLBACK ForwardToOwner(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(l);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner) return owner->HandleMessage(window, message, w, l);
    return DefWindowProcW(window, message, w, l);
}

// Registers the class `name` for the windows of `Owner`, with the program's icon.
template <typename Owner>
void RegisterOwnWindowClass(HINSTANCE instance, const wchar_t* name, HCURSOR cursor = nullptr,
                            HBRUSH background = nullptr) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = ForwardToOwner<Owner>;
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconW(instance, L"MAINICON");
    window_class.hIconSm = window_class.hIcon;
    window_class.hCursor = cursor;
    window_class.hbrBackground = background;
    window_class.lpszClassName = name;
    RegisterClassExW(&window_class);
}

}  // namespace otacky::win32
