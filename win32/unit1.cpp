#include "win32/unit1.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculation/number/number_text.h"
#include "form/calculate_command.h"
#include "form/form_behaviour.h"
#include "form/form_layout.h"
#include "form/window_rules.h"
#include "win32/application.h"
#include "win32/text.h"

namespace otacky::win32 {
namespace {

using form::ControlKind;
using form::Describe;

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr int kFirstControlId = 100;
// The spin buttons' own range is wide and never reached: the window keeps each position itself
// and steps it by the form's rules, so every arrow press must reach it.
constexpr int kSpinButtonReach = 1 << 20;

std::u16string WindowText(HWND window) {
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    const int length = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()),
                                      static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

// `text` as `font` draws it in `dc`: how every label is measured.
SIZE TextExtent(HDC dc, HGDIOBJ font, std::u16string_view text) {
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    return size;
}

RECT ClientRectOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

int DotsPerInchOf(HWND window) {
    // Looked up, not linked: Windows before 10 does not have it.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpi_for_window = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpi_for_window && window) {
        if (const UINT dots_per_inch = dpi_for_window(window))
            return static_cast<int>(dots_per_inch);
    }
    const HDC screen = GetDC(nullptr);
    const int dots_per_inch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dots_per_inch;
}

void TForm1::RegisterWindowClass(HINSTANCE instance) {
    RegisterOwnWindowClass<TForm1>(instance, kFormClass, LoadCursorW(nullptr, IDC_ARROW),
                                   GetSysColorBrush(COLOR_BTNFACE));
}

TForm1::TForm1(HINSTANCE instance, HWND owner, NumberFormat format, int dots_per_inch)
    : number_format_(format) {
    const form::WindowDescription& window = form::kWindow;
    handle_ = CreateWindowExW(0, kFormClass, reinterpret_cast<const wchar_t*>(window.caption),
                              WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN,
                              window.left, window.top, window.width, window.height, owner, nullptr,
                              instance, this);
    view_.emplace(handle_);
    // The controls are made at their places and in their fonts: moving them all after would
    // cost as much as making them.
    dots_per_inch_ = dots_per_inch != 0 ? dots_per_inch : DotsPerInchOf(handle_);
    FormFonts fonts(handle_, dots_per_inch_);
    const form::FormLayout layout = Measure(fonts);
    CreateControls(instance, layout, fonts);
    UseLayout(std::move(fonts), layout);
}

TForm1::~TForm1() {
    if (handle_) DestroyWindow(handle_);
}

// The controls as the form has them, at their places in `layout`, in their fonts.
void TForm1::CreateControls(HINSTANCE instance, const form::FormLayout& layout,
                            const FormFonts& fonts) {
    for (const form::Control name : form::ZOrder()) {
        const int index = static_cast<int>(name);
        const form::ControlDescription& control = form::kControls[index];
        // The form writes the fields' numbers with a comma; the window, with its separator.
        const std::u16string start_text =
            control.kind == ControlKind::kEdit
                ? form::StartText(control.text,
                                  static_cast<char16_t>(number_format_.decimal_separator))
                : std::u16string(control.text);
        const wchar_t* text = reinterpret_cast<const wchar_t*>(start_text.c_str());
        const wchar_t* window_class = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD extended_style = 0;
        switch (control.kind) {
            case ControlKind::kLabel:
                style |= SS_LEFT | SS_NOPREFIX;
                break;
            case ControlKind::kEdit:
                window_class = L"EDIT";
                style |= WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
                extended_style = WS_EX_CLIENTEDGE;
                break;
            case ControlKind::kButton:
                window_class = L"BUTTON";
                style |= WS_TABSTOP | BS_PUSHBUTTON;
                break;
            case ControlKind::kUpDown:
                window_class = UPDOWN_CLASSW;
                style |= UDS_ARROWKEYS | UDS_NOTHOUSANDS;
                text = nullptr;
                break;
        }
        const auto id = static_cast<INT_PTR>(ControlId(name));
        ControlWindow& created = controls_[static_cast<std::size_t>(index)];
        const form::ControlRect& place = layout.places[static_cast<std::size_t>(index)];
        created.handle = CreateWindowExW(extended_style, window_class, text, style, place.left,
                                         place.top, place.width, place.height, handle_,
                                         reinterpret_cast<HMENU>(id), instance, nullptr);
        created.position = control.position;
        SendMessageW(created.handle, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.Of(name)), FALSE);
    }
    for (int index = 0; index < form::kControlCount; ++index) {
        const form::ControlDescription& control = form::kControls[index];
        const HWND handle = controls_[static_cast<std::size_t>(index)].handle;
        if (control.kind == ControlKind::kEdit) SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
        if (control.kind != ControlKind::kUpDown) continue;
        const HWND field = Control(control.field);
        SendMessageW(handle, UDM_SETBUDDY, reinterpret_cast<WPARAM>(field), 0);
        SendMessageW(handle, UDM_SETRANGE32, -kSpinButtonReach, kSpinButtonReach);
        SendMessageW(handle, UDM_SETPOS32, 0, 0);
        UDACCEL steady{0, 1};
        SendMessageW(handle, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&steady));
        SetWindowTextW(field, std::to_wstring(control.position).c_str());
    }
    last_focus_ = Control(form::kFirstFocus);
}

// The form's places in `fonts`: labels measured in their fonts with the texts they show (the
// form's, before the controls are made), all in one device context.
form::FormLayout TForm1::Measure(const FormFonts& fonts) const {
    const HDC dc = GetDC(handle_);
    const auto size_of = [&](form::Control control, std::u16string_view text) {
        return TextExtent(dc, fonts.Of(control), text);
    };
    const auto shown_text = [this](form::Control label) {
        const HWND handle = Control(label);
        return handle ? WindowText(handle) : std::u16string(Describe(label).text);
    };
    const form::FormLayout layout = form::CalculateLayout(
        fonts.TextHeight(),
        {[&](form::Control label) {
             const SIZE size = size_of(label, form::LabelText(shown_text(label)));
             return form::TextSize{size.cx, size.cy};
         },
         [&](form::Control field) { return static_cast<int>(size_of(field, u"0").cy); }});
    ReleaseDC(handle_, dc);
    return layout;
}

// The window's font, the scroll step and range for a layout the controls now have.
void TForm1::UseLayout(FormFonts fonts, const form::FormLayout& layout) {
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.Window()), FALSE);
    view_->SetLine(fonts.TextHeight());
    // The old fonts go once no control uses them.
    fonts_ = std::move(fonts);
    view_->SetExtent({layout.width, layout.height});
}

// Again for a screen of another density: the fonts by the density, every control by the font's
// text height against the designed one. The window keeps its size; the scroll range follows.
void TForm1::LayOut(int dots_per_inch) {
    dots_per_inch_ = dots_per_inch;
    FormFonts fonts(handle_, dots_per_inch);
    const form::FormLayout layout = Measure(fonts);
    view_->Reset();
    // All moved at once.
    HDWP moves = BeginDeferWindowPos(form::kControlCount);
    for (int index = 0; index < form::kControlCount; ++index) {
        const HWND handle = controls_[static_cast<std::size_t>(index)].handle;
        SendMessageW(handle, WM_SETFONT,
                     reinterpret_cast<WPARAM>(fonts.Of(static_cast<form::Control>(index))), FALSE);
        const form::ControlRect& place = layout.places[static_cast<std::size_t>(index)];
        moves = DeferWindowPos(moves, handle, nullptr, place.left, place.top, place.width,
                               place.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    EndDeferWindowPos(moves);
    UseLayout(std::move(fonts), layout);
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

int TForm1::ControlId(form::Control control) {
    return kFirstControlId + static_cast<int>(control);
}

HWND TForm1::Control(form::Control control) const {
    return controls_[static_cast<std::size_t>(control)].handle;
}

std::optional<form::Control> TForm1::Find(HWND handle) const {
    for (int index = 0; index < form::kControlCount; ++index) {
        if (controls_[static_cast<std::size_t>(index)].handle == handle) {
            return static_cast<form::Control>(index);
        }
    }
    return std::nullopt;
}

// A label sized to the text it now shows, as the layout sizes it.
void TForm1::FitLabel(HWND label) {
    const HDC dc = GetDC(label);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0));
    const SIZE size = TextExtent(dc, font, form::LabelText(WindowText(label)));
    ReleaseDC(label, dc);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(label, nullptr, TRUE);
}

void TForm1::Button1Click() {
    form::RunCalculateCommand(*this, number_format_);
}

std::string TForm1::Text(form::Control field) const {
    return ToUtf8(WindowText(Control(field)));
}

void TForm1::ShowResult(form::Control label, const std::string& text) {
    const HWND handle = Control(label);
    SetWindowTextW(handle, AsWide(FromUtf8(text)));
    FitLabel(handle);
}

void TForm1::FocusFirstField() {
    MoveFocus(form::kFirstFocus);
}

void TForm1::MoveFocus(form::Control control) {
    const HWND handle = Control(control);
    SetFocus(handle);
    if (Describe(control).kind == ControlKind::kEdit) SendMessageW(handle, EM_SETSEL, 0, -1);
    last_focus_ = handle;
}

void TForm1::ShowFocusedControl() {
    const HWND focus = GetFocus();
    if (focus && GetParent(focus) == handle_) view_->ShowRect(ClientRectOf(focus));
}

bool TForm1::StepSpinButton(HWND up_down, int delta) {
    const std::optional<form::Control> found = Find(up_down);
    if (!found || Describe(*found).kind != ControlKind::kUpDown) return false;
    const form::ControlDescription& spin = Describe(*found);
    ControlWindow& control = controls_[static_cast<std::size_t>(*found)];
    const HWND field = Control(spin.field);
    control.position = form::SteppedPosition(WindowText(field), control.position, spin.lowest,
                                             spin.highest, delta > 0 ? +1 : -1);
    SetWindowTextW(field, std::to_wstring(control.position).c_str());
    return true;
}

bool TForm1::PreTranslate(const MSG& message) {
    // The wheel over any control scrolls the window (a single-line field has no use for it).
    if ((message.message == WM_MOUSEWHEEL || message.message == WM_MOUSEHWHEEL) &&
        IsChild(handle_, message.hwnd)) {
        SendMessageW(handle_, message.message, message.wParam, message.lParam);
        return true;
    }
    if (message.message != WM_KEYDOWN || message.hwnd != Control(form::kCommandButton)) {
        return false;
    }
    switch (message.wParam) {
        case VK_RETURN:
            // Not a default button, but pressed by Enter while it has the focus.
            Guarded([this] { Button1Click(); });
            return true;
        case VK_RIGHT:
        case VK_DOWN:
            MoveFocus(form::ArrowKeyTarget(form::kCommandButton, +1));
            return true;
        case VK_LEFT:
        case VK_UP:
            MoveFocus(form::ArrowKeyTarget(form::kCommandButton, -1));
            return true;
        default:
            return false;
    }
}

void TForm1::OnCommand(WPARAM w, LPARAM l) {
    // IDOK and IDCANCEL, from Enter and Esc in a field, press nothing.
    if (HIWORD(w) == BN_CLICKED && reinterpret_cast<HWND>(l) == Control(form::kCommandButton)) {
        Guarded([this] { Button1Click(); });
    }
}

bool TForm1::OnNotify(LPARAM l) {
    const auto* header = reinterpret_cast<const NMHDR*>(l);
    if (header->code != UDN_DELTAPOS) return false;
    return StepSpinButton(header->hwndFrom, reinterpret_cast<const NMUPDOWN*>(l)->iDelta);
}

LRESULT TForm1::OnColorStatic(HDC dc) {
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// The control that had the focus gets it back when the window is active again.
void TForm1::OnActivate(WPARAM w) {
    if (LOWORD(w) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(handle_, focus)) last_focus_ = focus;
    } else if (last_focus_ && IsWindow(last_focus_)) {
        SetFocus(last_focus_);
    }
}

// Moved to a screen of another density: laid out for it, in the place Windows suggests.
void TForm1::OnDpiChanged(int dots_per_inch, const RECT& suggested) {
    LayOut(dots_per_inch);
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowFocusedControl();
}

// Minimised, the window goes with the application's taskbar entry.
bool TForm1::OnSysCommand(WPARAM w) {
    if ((w & 0xFFF0) != SC_MINIMIZE) return false;
    ShowWindow(handle_, SW_HIDE);
    ShowWindow(GetWindow(handle_, GW_OWNER), SW_MINIMIZE);
    return true;
}

void TForm1::OnDestroyed() {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    handle_ = nullptr;
    if (on_destroy_) on_destroy_();
    PostQuitMessage(0);
}

LRESULT TForm1::HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_NCCREATE:
            handle_ = window;
            break;
        case WM_COMMAND:
            OnCommand(w, l);
            return 0;
        case WM_NOTIFY:
            if (OnNotify(l)) return TRUE;
            break;
        case WM_CTLCOLORSTATIC:
            return OnColorStatic(reinterpret_cast<HDC>(w));
        case WM_ACTIVATE:
            OnActivate(w);
            return 0;
        case WM_SIZE:
            if (view_) view_->UpdateScrollBars();
            break;
        case WM_HSCROLL:
            view_->Scroll(SB_HORZ, LOWORD(w));
            return 0;
        case WM_VSCROLL:
            view_->Scroll(SB_VERT, LOWORD(w));
            return 0;
        case WM_MOUSEWHEEL:
            // Shift turns the wheel sideways.
            view_->Wheel((GET_KEYSTATE_WPARAM(w) & MK_SHIFT) ? SB_HORZ : SB_VERT,
                         GET_WHEEL_DELTA_WPARAM(w));
            return 0;
        case WM_MOUSEHWHEEL:
            // Tilted right (positive) scrolls right.
            view_->Wheel(SB_HORZ, -GET_WHEEL_DELTA_WPARAM(w));
            return TRUE;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(w), *reinterpret_cast<const RECT*>(l));
            return 0;
        case WM_SYSCOMMAND:
            if (OnSysCommand(w)) return 0;
            break;
        case WM_CLOSE:
            DestroyWindow(handle_);
            return 0;
        case WM_DESTROY:
            OnDestroyed();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

}  // namespace otacky::win32
