#include "win32/unit1.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>

#include "calculation/engine_speed.h"
#include "form/window_rules.h"
#include "win32/application.h"
#include "win32/text.h"

namespace otacky::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr int kDesignedDotsPerInch = 96;
constexpr int kFirstControlId = 100;
// A field is as tall as its font's cell and its border: 24 for the designed 16.
constexpr int kFieldBorders = 8;
// The spin buttons' own range is wide and never reached: the window keeps each position itself
// and steps it by the form's rules, so every arrow press must reach it.
constexpr int kSpinButtonReach = 1 << 20;

// The form's face, and the scalable one that stands in for it at a height its bitmaps lack.
constexpr wchar_t kFormFace[] = L"MS Sans Serif";
constexpr wchar_t kScalableFace[] = L"Microsoft Sans Serif";

// Font heights as GDI takes them: positive the cell height, negative the character height.
HFONT MakeFont(int height, const wchar_t* face) {
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

std::u16string WindowText(HWND window) {
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    const int length = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()),
                                      static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

RECT ClientRectOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

void TForm1::RegisterWindowClass(HINSTANCE instance) {
    RegisterOwnWindowClass<TForm1>(instance, kFormClass, LoadCursorW(nullptr, IDC_ARROW),
                                   GetSysColorBrush(COLOR_BTNFACE));
}

TForm1::TForm1(HINSTANCE instance, HWND owner, int dots_per_inch) {
    const form::WindowDescription& window = form::kWindow;
    handle_ = CreateWindowExW(0, kFormClass, reinterpret_cast<const wchar_t*>(window.caption),
                              WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN,
                              window.left, window.top, window.width, window.height, owner, nullptr,
                              instance, this);
    if (dots_per_inch == 0) {
        const HDC screen = GetDC(nullptr);
        dots_per_inch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    CreateControls(instance, dots_per_inch);
    ArrangeForScreenReaders();
    UpdateScrollBars();
}

TForm1::~TForm1() {
    if (handle_) DestroyWindow(handle_);
    for (HFONT font : own_fonts_) DeleteObject(font);
    if (window_font_) DeleteObject(window_font_);
}

void TForm1::CreateControls(HINSTANCE instance, int dots_per_inch) {
    const form::WindowDescription& window = form::kWindow;
    // "MS Sans Serif" is a bitmap font of a few sizes: where it has none of the height the
    // screen's density asks for, the scalable face takes its place, for every control.
    const int window_font_height = MulDiv(window.font_height, dots_per_inch, kDesignedDotsPerInch);
    const wchar_t* face = kFormFace;
    window_font_ = MakeFont(window_font_height, face);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(window_font_), FALSE);
    if (TextSize(handle_, u"0").cy != window_font_height) {
        DeleteObject(window_font_);
        face = kScalableFace;
        window_font_ = MakeFont(window_font_height, face);
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(window_font_), FALSE);
    }
    // Scaled by the height of "0" in the window's font against the designed one.
    const int text_height = TextSize(handle_, u"0").cy;
    const int designed = window.designed_text_height;

    for (const form::ControlDescription& control : form::kControls) {
        const form::ControlRect place = form::ScaledRect(
            {control.left, control.top, control.width, control.height}, text_height, designed);
        const wchar_t* text = reinterpret_cast<const wchar_t*>(control.text);
        const wchar_t* window_class = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD extended_style = 0;
        switch (control.kind) {
            case form::ControlKind::kLabel:
                style |= SS_LEFT | SS_NOPREFIX;
                break;
            case form::ControlKind::kEdit:
                window_class = L"EDIT";
                style |= WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
                extended_style = WS_EX_CLIENTEDGE;
                break;
            case form::ControlKind::kButton:
                window_class = L"BUTTON";
                style |= WS_TABSTOP | BS_PUSHBUTTON;
                break;
            case form::ControlKind::kUpDown:
                window_class = UPDOWN_CLASSW;
                style |= UDS_ARROWKEYS | UDS_NOTHOUSANDS;
                text = nullptr;
                break;
        }
        const HWND handle =
            CreateWindowExW(extended_style, window_class, text, style, place.left, place.top,
                            place.width, place.height, handle_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(control.name))),
                            instance, nullptr);
        HFONT font = window_font_;
        if (control.font_height != 0) {
            font = MakeFont(form::Scaled(control.font_height, text_height, designed), face);
            own_fonts_.push_back(font);
        }
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        controls_.push_back({&control, handle, control.position});
    }

    for (const ControlWindow& control : controls_) {
        switch (control.description->kind) {
            case form::ControlKind::kLabel:
                FitLabel(control.handle);
                break;
            case form::ControlKind::kEdit: {
                SendMessageW(control.handle, EM_SETLIMITTEXT, 0, 0);
                // A field's height follows from its font.
                const RECT place = ClientRectOf(control.handle);
                SetWindowPos(control.handle, nullptr, 0, 0, place.right - place.left,
                             TextSize(control.handle, u"0").cy + kFieldBorders,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                break;
            }
            case form::ControlKind::kUpDown: {
                // Attached to the right edge of its field, as tall as it.
                const HWND field = Control(control.description->associate);
                const RECT field_rect = ClientRectOf(field);
                const RECT own = ClientRectOf(control.handle);
                SetWindowPos(control.handle, nullptr, field_rect.right, field_rect.top,
                             own.right - own.left, field_rect.bottom - field_rect.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                SendMessageW(control.handle, UDM_SETBUDDY, reinterpret_cast<WPARAM>(field), 0);
                SendMessageW(control.handle, UDM_SETRANGE32, -kSpinButtonReach, kSpinButtonReach);
                SendMessageW(control.handle, UDM_SETPOS32, 0, 0);
                UDACCEL steady{0, 1};
                SendMessageW(control.handle, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&steady));
                SetWindowTextW(field, std::to_wstring(control.position).c_str());
                break;
            }
            case form::ControlKind::kButton:
                break;
        }
        const RECT rect = ClientRectOf(control.handle);
        extent_.cx = std::max<LONG>(extent_.cx, rect.right);
        extent_.cy = std::max<LONG>(extent_.cy, rect.bottom);
    }

    std::vector<const ControlWindow*> ordered;
    for (const ControlWindow& control : controls_) {
        if (control.description->tab_order >= 0) ordered.push_back(&control);
    }
    std::sort(ordered.begin(), ordered.end(), [](const ControlWindow* a, const ControlWindow* b) {
        return a->description->tab_order < b->description->tab_order;
    });
    for (const ControlWindow* control : ordered) tab_order_.push_back(control->handle);
    last_focus_ = Control("Edit1");
}

// Windows' tab order is the order of the controls in the z-order, and screen readers name a
// field by the label just before it there: so each field comes after its label and is followed
// by its spin button, in the form's tab order; the other labels come after them in the form's
// order, the result right after "Otáčky motoru:".
void TForm1::ArrangeForScreenReaders() {
    std::vector<HWND> z_order;
    const auto add_where = [&](auto belongs) {
        for (const ControlWindow& control : controls_) {
            if (belongs(*control.description) &&
                std::find(z_order.begin(), z_order.end(), control.handle) == z_order.end()) {
                z_order.push_back(control.handle);
            }
        }
    };
    for (const HWND handle : tab_order_) {
        const form::ControlDescription& control = *Find(handle)->description;
        if (control.kind == form::ControlKind::kUpDown) continue;
        const std::string_view name = control.name;
        add_where([&](const form::ControlDescription& c) { return name == c.buddy; });
        z_order.push_back(handle);
        add_where([&](const form::ControlDescription& c) { return name == c.associate; });
    }
    add_where([](const form::ControlDescription&) { return true; });
    HWND after = HWND_TOP;
    for (const HWND handle : z_order) {
        SetWindowPos(handle, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = handle;
    }
}

int TForm1::ControlId(std::string_view name) {
    int id = kFirstControlId;
    for (const form::ControlDescription& control : form::kControls) {
        if (name == control.name) return id;
        ++id;
    }
    return 0;
}

HWND TForm1::Control(std::string_view name) const {
    for (const ControlWindow& control : controls_) {
        if (name == control.description->name) return control.handle;
    }
    return nullptr;
}

const TForm1::ControlWindow* TForm1::Find(HWND handle) const {
    for (const ControlWindow& control : controls_) {
        if (control.handle == handle) return &control;
    }
    return nullptr;
}

SIZE TForm1::TextSize(HWND control, std::u16string_view text) const {
    const HDC dc = GetDC(control);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = SelectObject(dc, font ? font : window_font_);
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return size;
}

// Labels size themselves to their caption; an empty one keeps the width of a blank.
void TForm1::FitLabel(HWND label) {
    const std::u16string text = WindowText(label);
    const SIZE size = TextSize(label, text.empty() ? std::u16string_view(u" ") : text);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(label, nullptr, TRUE);
}

void TForm1::Button1Click() {
    const auto text = [this](const char* name) { return ToUtf8(WindowText(Control(name))); };
    const std::optional<std::string> result = CalculateEngineSpeed(
        text("Edit2"), text("Edit1"), text("Edit3"), text("Edit4"), text("Edit5"), text("Edit6"));
    if (!result) return;
    const HWND label = Control("Label7");
    SetWindowTextW(label, AsWide(FromUtf8(*result)));
    FitLabel(label);
}

void TForm1::FocusFirstField() {
    const HWND field = Control("Edit1");
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    last_focus_ = field;
}

bool TForm1::StepSpinButton(HWND up_down, int delta) {
    for (ControlWindow& control : controls_) {
        if (control.handle != up_down) continue;
        const form::ControlDescription& spin = *control.description;
        const HWND field = Control(spin.associate);
        control.position = form::SteppedPosition(WindowText(field), control.position, spin.lowest,
                                                 spin.highest, delta > 0 ? +1 : -1);
        SetWindowTextW(field, std::to_wstring(control.position).c_str());
        return true;
    }
    return false;
}

void TForm1::MoveFocusAlongTabOrder(bool forward) {
    const auto at = std::find(tab_order_.begin(), tab_order_.end(), GetFocus());
    if (at == tab_order_.end()) return;
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(tab_order_.size());
    const std::ptrdiff_t index = ((at - tab_order_.begin()) + (forward ? 1 : -1) + size) % size;
    const HWND next = tab_order_[static_cast<std::size_t>(index)];
    SetFocus(next);
    if (Find(next)->description->kind == form::ControlKind::kEdit) {
        SendMessageW(next, EM_SETSEL, 0, -1);
    }
}

bool TForm1::PreTranslate(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.hwnd != Control("Button1")) return false;
    switch (message.wParam) {
        case VK_RETURN:
            // Not a default button, but pressed by Enter while it has the focus.
            Guarded([this] { Button1Click(); });
            return true;
        case VK_RIGHT:
        case VK_DOWN:
            MoveFocusAlongTabOrder(true);
            return true;
        case VK_LEFT:
        case VK_UP:
            MoveFocusAlongTabOrder(false);
            return true;
        default:
            return false;
    }
}

void TForm1::UpdateScrollBars() {
    if (updating_scroll_bars_) return;
    updating_scroll_bars_ = true;
    const auto set_range = [this](int bar, LONG extent, LONG page) {
        SCROLLINFO info{sizeof(SCROLLINFO),
                        SIF_RANGE | SIF_PAGE,
                        0,
                        static_cast<int>(extent) - 1,
                        static_cast<UINT>(page),
                        0,
                        0};
        SetScrollInfo(handle_, bar, &info, TRUE);
    };
    // Showing one bar makes the client area smaller: twice settles both.
    for (int pass = 0; pass < 2; ++pass) {
        RECT client;
        GetClientRect(handle_, &client);
        set_range(SB_HORZ, extent_.cx, client.right);
        set_range(SB_VERT, extent_.cy, client.bottom);
    }
    ScrollTo(GetScrollPos(handle_, SB_HORZ), GetScrollPos(handle_, SB_VERT));
    updating_scroll_bars_ = false;
}

void TForm1::Scroll(int bar, WORD request) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(handle_, bar, &info);
    int position = info.nPos;
    const int line = 16;
    switch (request) {
        case SB_LINEUP:
            position -= line;
            break;
        case SB_LINEDOWN:
            position += line;
            break;
        case SB_PAGEUP:
            position -= static_cast<int>(info.nPage);
            break;
        case SB_PAGEDOWN:
            position += static_cast<int>(info.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = info.nMin;
            break;
        case SB_BOTTOM:
            position = info.nMax;
            break;
        default:
            return;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(handle_, bar, &info, TRUE);
    ScrollTo(GetScrollPos(handle_, SB_HORZ), GetScrollPos(handle_, SB_VERT));
}

void TForm1::ScrollTo(int x, int y) {
    const int dx = scrolled_.x - x;
    const int dy = scrolled_.y - y;
    if (dx == 0 && dy == 0) return;
    ScrollWindowEx(handle_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    scrolled_ = {x, y};
}

LRESULT TForm1::HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_NCCREATE:
            handle_ = window;
            break;
        case WM_COMMAND:
            if (HIWORD(w) == BN_CLICKED && reinterpret_cast<HWND>(l) == Control("Button1")) {
                Guarded([this] { Button1Click(); });
            }
            // IDOK and IDCANCEL, from Enter and Esc in a field, press nothing.
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(l);
            if (header->code == UDN_DELTAPOS) {
                const auto* change = reinterpret_cast<const NMUPDOWN*>(l);
                if (StepSpinButton(header->hwndFrom, change->iDelta)) return TRUE;
            }
            break;
        }
        case WM_CTLCOLORSTATIC: {
            const HDC dc = reinterpret_cast<HDC>(w);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_ACTIVATE:
            // The control that had the focus gets it back when the window is active again.
            if (LOWORD(w) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus && IsChild(handle_, focus)) last_focus_ = focus;
            } else if (last_focus_ && IsWindow(last_focus_)) {
                SetFocus(last_focus_);
            }
            return 0;
        case WM_SIZE:
            UpdateScrollBars();
            break;
        case WM_HSCROLL:
            Scroll(SB_HORZ, LOWORD(w));
            return 0;
        case WM_VSCROLL:
            Scroll(SB_VERT, LOWORD(w));
            return 0;
        case WM_SYSCOMMAND:
            // Minimised, the window goes with the application's taskbar entry.
            if ((w & 0xFFF0) == SC_MINIMIZE) {
                ShowWindow(handle_, SW_HIDE);
                ShowWindow(GetWindow(handle_, GW_OWNER), SW_MINIMIZE);
                return 0;
            }
            break;
        case WM_CLOSE:
            DestroyWindow(handle_);
            return 0;
        case WM_DESTROY:
            SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
            handle_ = nullptr;
            if (on_destroy_) on_destroy_();
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

}  // namespace otacky::win32
