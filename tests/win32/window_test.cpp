// The Win32 window as a user and assistive technology meet it, driven through window messages:
// texts, focus, the Tab order, keys, spin buttons, the result line, the error box, the regional
// settings read again, and the controls' places at 96, 120 and 144 dpi. Runs under Wine.
// windows.h first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculation/engine_speed.h"
#include "calculation/number/number_text.h"
#include "form/form_behaviour.h"
#include "form/window_rules.h"
#include "support/case_table.h"
#include "win32/application.h"
#include "win32/text.h"
#include "win32/unit1.h"

namespace otacky::win32 {
namespace {

using enum form::Control;

std::u16string TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return std::u16string(AsUtf16(text));
}

// A field's text in another process: GetWindowText gives only a caption there, WM_GETTEXT asks
// the control itself.
std::u16string FieldTextOf(HWND field) {
    wchar_t text[512] = {};
    SendMessageW(field, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return std::u16string(AsUtf16(text));
}

void SetText(HWND window, const std::u16string& text) {
    SetWindowTextW(window, AsWide(text));
}

RECT PlaceOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// What an error box showed, read as a screen reader reads it.
struct SeenBox {
    std::u16string title;
    std::u16string text;
    bool stop_icon;
    int buttons;
    HWND owner;
    bool main_window_enabled;
};

std::vector<SeenBox>* seen_boxes = nullptr;

BOOL CALLBACK RecordBox(HWND window, LPARAM) {
    wchar_t window_class[32] = {};
    GetClassNameW(window, window_class, 32);
    if (std::wstring(window_class) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    int buttons = 0;
    HICON icon = nullptr;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t child_class[32] = {};
        GetClassNameW(child, child_class, 32);
        if (std::wstring(child_class) == L"Button") ++buttons;
        // The icon: a static of the icon kind, whatever its id.
        if (std::wstring(child_class) == L"Static" &&
            (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        }
    }
    seen_boxes->push_back({TextOf(window), TextOf(GetDlgItem(window, 0xFFFF)),
                           icon != nullptr && icon == LoadIconW(nullptr, IDI_HAND), buttons,
                           GetWindow(window, GW_OWNER),
                           IsWindowEnabled(Application->MainWindow()) != FALSE});
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

void CALLBACK CloseBoxes(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), RecordBox, 0);
}

// Runs `action`; every error box it opens is recorded and closed with OK, from a timer that the
// box's own message loop runs.
template <typename Action>
std::vector<SeenBox> RunClosingBoxes(Action action) {
    std::vector<SeenBox> seen;
    seen_boxes = &seen;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, CloseBoxes);
    action();
    KillTimer(nullptr, timer);
    seen_boxes = nullptr;
    return seen;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetSeparatorReader([](LCID) { return std::u16string(u","); });
        Application->LoadRegionalSettings(0);
        form_ = std::make_unique<TForm1>(Application->Instance(), Application->Handle(),
                                         Application->Format(), 96);
        Application->Show(*form_, SW_SHOWNORMAL);
        SetForegroundWindow(form_->Handle());
        Pump();
    }
    void TearDown() override {
        form_.reset();
        Pump();
        SetSeparatorReader(SystemDecimalSeparator);
    }

    static void Pump() { Application->ProcessMessages(); }
    HWND Control(form::Control control) const { return form_->Control(control); }
    // A key pressed and released in `window`, through the message loop as typed keys go.
    static void Key(HWND window, WPARAM key) {
        PostMessageW(window, WM_KEYDOWN, key, 1);
        PostMessageW(window, WM_KEYUP, key, 0xC0000001);
        Pump();
    }
    static void Click(HWND button) {
        SendMessageW(button, BM_CLICK, 0, 0);
        Pump();
    }
    // A click on a spin button's upper (+1) or lower (-1) arrow.
    static void ClickArrow(HWND up_down, int direction) {
        RECT rect;
        GetClientRect(up_down, &rect);
        const LPARAM at =
            MAKELPARAM(rect.right / 2, direction > 0 ? rect.bottom / 4 : rect.bottom * 3 / 4);
        SendMessageW(up_down, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(up_down, WM_LBUTTONUP, 0, at);
        Pump();
    }
    std::map<std::string, std::u16string> FieldTexts() const {
        std::map<std::string, std::u16string> texts;
        for (const form::Control field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) {
            texts[form::Describe(field).name] = TextOf(Control(field));
        }
        return texts;
    }

    std::unique_ptr<TForm1> form_;
};

// A table of the cases the desktop's and the page's tests share (tests/form/cases/).
std::vector<testing::CaseRow> FormCases(const char* table) {
    return testing::ReadCaseTable(std::string(OTACKY_FORM_CASES) + "/" + table);
}

// A control by its name in the form.
form::Control Named(const std::string& name) {
    for (int i = 0; i < form::kControlCount; ++i) {
        if (form::kControls[i].name == name) return static_cast<form::Control>(i);
    }
    ADD_FAILURE() << "the form has no " << name;
    return form::Control::None;
}

// The fields' texts at start, by their names: the shared table's rows of fields.
std::map<std::string, std::u16string> StartTexts() {
    std::map<std::string, std::u16string> texts;
    for (const testing::CaseRow& c : FormCases("start_texts.tsv")) {
        if (form::Describe(Named(c[0])).kind == form::ControlKind::kEdit)
            texts[c[0]] = FromUtf8(c[1]);
    }
    return texts;
}

TEST_F(WindowTest, StartsWithTheFormsTextsAndTheFocusInTheSpeedWithItsTextSelected) {
    EXPECT_EQ(TextOf(form_->Handle()), u"Výpočet otáček motoru pro Jawa 20,21,23");
    for (const testing::CaseRow& c : FormCases("start_texts.tsv")) {
        EXPECT_EQ(TextOf(Control(Named(c[0]))), FromUtf8(c[1])) << c[0];
    }
    EXPECT_EQ(FieldTexts(), StartTexts()) << "a field the table does not list";
    EXPECT_EQ(GetFocus(), Control(Edit1));
    DWORD start = 1, end = 0;
    SendMessageW(Control(Edit1), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 2u);
    // Owned by the application window, which alone stands for the program in the taskbar.
    EXPECT_EQ(GetWindow(form_->Handle(), GW_OWNER), Application->Handle());
    EXPECT_EQ(TextOf(Application->Handle()), ApplicationTitle());
}

TEST_F(WindowTest, ButtonShowsTheEngineSpeedAndLeavesItOnNoResult) {
    Click(Control(Button1));
    EXPECT_EQ(TextOf(Control(Label7)), u"6551,5");
    SetText(Control(Edit1), u"120");
    Click(Control(Button1));
    EXPECT_EQ(TextOf(Control(Label7)), u"12095");
    SetText(Control(Edit2), u"4");
    Click(Control(Button1));
    EXPECT_EQ(TextOf(Control(Label7)), u"12095");
}

TEST_F(WindowTest, TabGoesThroughTheFieldsAndTheButtonSelectingEachFieldsText) {
    const form::Control order[] = {Edit2, Edit3, Edit4, Edit5, Button1, Edit6, Edit1};
    for (const form::Control control : order) {
        const char* name = form::Describe(control).name;
        Key(GetFocus(), VK_TAB);
        ASSERT_EQ(GetFocus(), Control(control)) << name;
        if (form::Describe(control).kind == form::ControlKind::kEdit) {
            DWORD start = 1, end = 0;
            SendMessageW(Control(control), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                         reinterpret_cast<LPARAM>(&end));
            EXPECT_EQ(start, 0u) << name;
            EXPECT_EQ(end, static_cast<DWORD>(TextOf(Control(control)).size())) << name;
        }
    }
}

TEST_F(WindowTest, ShiftTabGoesBackwards) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    const form::Control order[] = {Edit6, Button1, Edit5, Edit4, Edit3, Edit2, Edit1};
    for (const form::Control control : order) {
        Key(GetFocus(), VK_TAB);
        EXPECT_EQ(GetFocus(), Control(control)) << form::Describe(control).name;
    }
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

// Screen readers name a field by the window just before it in the z-order.
TEST_F(WindowTest, EachFieldComesRightAfterItsLabelAndTheResultAfterItsCaption) {
    for (int index = 0; index < form::kControlCount; ++index) {
        const form::ControlDescription& control = form::kControls[index];
        if (control.kind != form::ControlKind::kLabel || control.field == None) continue;
        EXPECT_EQ(GetWindow(Control(control.field), GW_HWNDPREV),
                  Control(static_cast<form::Control>(index)))
            << control.name;
    }
    EXPECT_EQ(GetWindow(Control(Label7), GW_HWNDPREV), Control(Label6));
}

TEST_F(WindowTest, EnterAndSpaceOnTheButtonPressItEnterInAFieldDoesNot) {
    Key(Control(Edit1), VK_RETURN);
    EXPECT_EQ(TextOf(Control(Label7)), u"");
    SetFocus(Control(Button1));
    Key(Control(Button1), VK_RETURN);
    EXPECT_EQ(TextOf(Control(Label7)), u"6551,5");
    SetText(Control(Edit1), u"50");
    Key(Control(Button1), VK_SPACE);
    EXPECT_EQ(TextOf(Control(Label7)), FromUtf8(*CalculateEngineSpeed("3", "50", "1,7", "13", "55",
                                                                      "2,43", NumberFormat{','})));
}

TEST_F(WindowTest, ArrowKeysOnTheButtonMoveAlongTheTabOrderWithTheSpinButtons) {
    SetFocus(Control(Button1));
    Key(Control(Button1), VK_RIGHT);
    EXPECT_EQ(GetFocus(), Control(UpDown2));
    SetFocus(Control(Button1));
    Key(Control(Button1), VK_UP);
    EXPECT_EQ(GetFocus(), Control(Edit5));
}

// Every shared step whose range is one of the form's spin buttons', on that spin button: its last
// position reached with its own arrows first, then the field's text typed and an arrow clicked.
TEST_F(WindowTest, SpinButtonsStepWithinTheirRangeFromTheFieldOrTheirLastPosition) {
    for (const testing::CaseRow& c : FormCases("spin_step.tsv")) {
        SCOPED_TRACE(c[0]);
        const int last = std::stoi(c[2]), lowest = std::stoi(c[3]), highest = std::stoi(c[4]);
        const auto spin = std::find_if(std::begin(form::kControls), std::end(form::kControls),
                                       [&](const form::ControlDescription& control) {
                                           return control.kind == form::ControlKind::kUpDown &&
                                                  control.lowest == lowest &&
                                                  control.highest == highest;
                                       });
        if (spin == std::end(form::kControls)) continue;  // a range no spin button has
        const HWND up_down = Control(Named(spin->name));
        const HWND field = Control(spin->field);
        const int towards = last > lowest ? -1 : 1;
        SetText(field, FromUtf8(std::to_string(last + towards)));
        ClickArrow(up_down, -towards);
        ASSERT_EQ(TextOf(field), FromUtf8(c[2])) << "the last position";
        SetText(field, FromUtf8(c[1]));
        ClickArrow(up_down, std::stoi(c[5]));
        EXPECT_EQ(TextOf(field), FromUtf8(c[6]));
    }
    // The Up and Down keys in a field step its spin button.
    SetText(Control(Edit5), u"54");
    SetFocus(Control(Edit5));
    Key(Control(Edit5), VK_UP);
    EXPECT_EQ(TextOf(Control(Edit5)), u"55");
    Key(Control(Edit5), VK_DOWN);
    Key(Control(Edit5), VK_DOWN);
    EXPECT_EQ(TextOf(Control(Edit5)), u"53");
}

TEST_F(WindowTest, FailureShowsAStopBoxAndLosesNothing) {
    Click(Control(Button1));
    // Typed text in any script comes back intact in the message.
    const std::u16string typed = u"žluťoučký \U0001F3CD кіт ✓";
    SetText(Control(Edit3), typed);
    SetFocus(Control(Button1));
    const std::vector<SeenBox> boxes = RunClosingBoxes([&] { Click(Control(Button1)); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"'" + typed + u"' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].title, ApplicationTitle());
    EXPECT_TRUE(boxes[0].stop_icon);
    EXPECT_EQ(boxes[0].buttons, 1);
    EXPECT_EQ(boxes[0].owner, Application->Handle());
    EXPECT_FALSE(boxes[0].main_window_enabled);
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    EXPECT_EQ(TextOf(Control(Label7)), u"6551,5");
    EXPECT_EQ(TextOf(Control(Edit3)), typed);
    EXPECT_EQ(GetFocus(), Control(Button1));
}

TEST_F(WindowTest, AnythingAHandlerThrowsIsShownAndGoesNoFurther) {
    const std::vector<SeenBox> boxes = RunClosingBoxes([] { Guarded([] { throw 42; }); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].stop_icon);
}

TEST_F(WindowTest, DivisionByZeroIsShownWithAFullStop) {
    SetText(Control(Edit4), u"0");
    const std::vector<SeenBox> boxes = RunClosingBoxes([&] { Click(Control(Button1)); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Floating point division by zero.");
}

TEST_F(WindowTest, SettingsChangedOrTaskbarRecreatedReadTheSeparatorAgainLeavingTheTexts) {
    SetSeparatorReader([](LCID) { return std::u16string(u"."); });
    SendMessageW(Application->Handle(), WM_SETTINGCHANGE, 0, 0);
    EXPECT_EQ(Application->Format().decimal_separator, '.');
    EXPECT_EQ(FieldTexts(), StartTexts());
    SetText(Control(Edit3), u"1.7");
    SetText(Control(Edit6), u"2.43");
    Click(Control(Button1));
    EXPECT_EQ(TextOf(Control(Label7)), u"6551.5");

    SetSeparatorReader([](LCID) { return std::u16string(u","); });
    SendMessageW(Application->Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_EQ(Application->Format().decimal_separator, ',');
    EXPECT_EQ(TextOf(Control(Edit3)), u"1.7");
}

// The height of "0" in a control's font.
int TextHeightOf(HWND control) {
    const HDC dc = GetDC(control);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE zero{0, 0};
    GetTextExtentPoint32W(dc, L"0", 1, &zero);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return zero.cy;
}

// Where the form's rule puts some controls, worked out by hand for the text heights the window's
// font has at 96, 120 and 144 dpi (16, 20, and 23 or 24: the scalable face stands in at 144 dpi
// and GDI may make its cell a pixel lower). Every control is scaled by the text height against
// the designed 16 (left and top scaled, the right and bottom edges too, halves rounded up), a
// field is as tall as its font's cell and its border, a spin button sits at its field's right
// edge.
struct ExpectedPlaces {
    int text_height;
    RECT edit1, edit5, button1;
    POINT label7;
};
const ExpectedPlaces kExpectedPlaces[] = {
    {16, {432, 24, 553, 48}, {432, 408, 553, 432}, {408, 456, 593, 481}, {480, 504}},
    {20, {540, 30, 691, 58}, {540, 510, 691, 538}, {510, 570, 741, 601}, {600, 630}},
    {23, {621, 35, 795, 66}, {621, 587, 795, 618}, {587, 656, 852, 691}, {690, 725}},
    {24, {648, 36, 830, 68}, {648, 612, 830, 644}, {612, 684, 890, 722}, {720, 756}},
};

// The controls of `form` as the form's rule places them at `dots_per_inch`, the scrolling undone.
void ExpectLaidOutFor(const TForm1& form, int dots_per_inch) {
    SCOPED_TRACE(dots_per_inch);
    const int text_height = TextHeightOf(form.Control(Edit1));
    EXPECT_NEAR(text_height, 16 * dots_per_inch / 96, 1);
    const auto expected = std::find_if(
        std::begin(kExpectedPlaces), std::end(kExpectedPlaces),
        [&](const ExpectedPlaces& places) { return places.text_height == text_height; });
    ASSERT_NE(expected, std::end(kExpectedPlaces)) << "text height " << text_height;
    const HWND window = form.Handle();
    const POINT scrolled{GetScrollPos(window, SB_HORZ), GetScrollPos(window, SB_VERT)};
    const auto place = [&](form::Control control) {
        RECT rect = PlaceOf(form.Control(control));
        OffsetRect(&rect, scrolled.x, scrolled.y);
        return rect;
    };
    const auto expect_rect = [](const RECT& seen, const RECT& wanted, const char* name) {
        EXPECT_EQ(seen.left, wanted.left) << name;
        EXPECT_EQ(seen.top, wanted.top) << name;
        EXPECT_EQ(seen.right, wanted.right) << name;
        EXPECT_EQ(seen.bottom, wanted.bottom) << name;
    };
    expect_rect(place(Edit1), expected->edit1, "Edit1");
    expect_rect(place(Edit5), expected->edit5, "Edit5");
    expect_rect(place(Button1), expected->button1, "Button1");
    EXPECT_EQ(place(Label7).left, expected->label7.x);
    EXPECT_EQ(place(Label7).top, expected->label7.y);
    const RECT up_down = place(UpDown3);
    EXPECT_EQ(up_down.left, expected->edit5.right);
    EXPECT_EQ(up_down.top, expected->edit5.top);
    EXPECT_EQ(up_down.bottom, expected->edit5.bottom);
    // Every label ends before its field begins.
    for (int index = 0; index < form::kControlCount; ++index) {
        const form::ControlDescription& control = form::kControls[index];
        if (control.kind != form::ControlKind::kLabel || control.field == None) continue;
        EXPECT_LE(PlaceOf(form.Control(static_cast<form::Control>(index))).right,
                  PlaceOf(form.Control(control.field)).left)
            << control.name;
    }
}

bool HasScrollBar(HWND window, LONG_PTR bar_style) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & bar_style) != 0;
}

// The window at another density: its font grows with it and every control with the font's text
// height; the window keeps its designed size, and scroll bars reach what no longer fits.
class DensityTest : public ::testing::TestWithParam<int> {};

TEST_P(DensityTest, ControlsScaleWithTheTextHeightAndScrollBarsAppearWhenNeeded) {
    const int dots_per_inch = GetParam();
    TForm1 form(Application->Instance(), Application->Handle(), Application->Format(),
                dots_per_inch);
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    Application->ProcessMessages();
    ExpectLaidOutFor(form, dots_per_inch);
    EXPECT_EQ(HasScrollBar(form.Handle(), WS_VSCROLL), dots_per_inch > 96);
    EXPECT_EQ(HasScrollBar(form.Handle(), WS_HSCROLL), dots_per_inch > 96);
    // The range follows the window's size: made larger than its controls, the bars go.
    SetWindowPos(form.Handle(), nullptr, 0, 0, 1500, 1050, SWP_NOMOVE | SWP_NOZORDER);
    Application->ProcessMessages();

    EXPECT_FALSE(HasScrollBar(form.Handle(), WS_VSCROLL));
    EXPECT_FALSE(HasScrollBar(form.Handle(), WS_HSCROLL));
    SetWindowPos(form.Handle(), nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    Application->ProcessMessages();
    EXPECT_TRUE(HasScrollBar(form.Handle(), WS_VSCROLL));
    EXPECT_TRUE(HasScrollBar(form.Handle(), WS_HSCROLL));
}

INSTANTIATE_TEST_SUITE_P(Dpi, DensityTest, ::testing::Values(96, 120, 144));

// Moved to a screen of another density (Windows sends WM_DPICHANGED with the new density and a
// suggested rectangle), the window lays itself out again for it and takes that rectangle; and
// back.
TEST(DpiChangeTest, LaysTheFormOutAgainForTheNewDensityInTheSuggestedRectangle) {
    TForm1 form(Application->Instance(), Application->Handle(), Application->Format(), 96);
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    Application->ProcessMessages();
    SetFocus(form.Control(Button1));
    for (const int dots_per_inch : {144, 120, 96}) {
        SCOPED_TRACE(dots_per_inch);
        const RECT suggested{dots_per_inch / 4, 30, dots_per_inch / 4 + 6 * dots_per_inch,
                             30 + 4 * dots_per_inch};
        SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(dots_per_inch, dots_per_inch),
                     reinterpret_cast<LPARAM>(&suggested));
        Application->ProcessMessages();
        ExpectLaidOutFor(form, dots_per_inch);
        RECT window;
        GetWindowRect(form.Handle(), &window);
        EXPECT_TRUE(EqualRect(&window, &suggested))
            << window.left << "," << window.top << " " << window.right << "," << window.bottom;
        EXPECT_EQ(form.DotsPerInch(), dots_per_inch);
        // The fonts are those of a window made for this density, the labels' own ones too.
        TForm1 made_for_it(Application->Instance(), Application->Handle(), Application->Format(),
                           dots_per_inch);
        for (const form::Control control : {Edit1, Label1, Label15, Button1}) {
            EXPECT_EQ(TextHeightOf(form.Control(control)),
                      TextHeightOf(made_for_it.Control(control)))
                << form::Describe(control).name;
        }
        // The focused control stays in view.
        RECT client, button = PlaceOf(form.Control(Button1));
        GetClientRect(form.Handle(), &client);
        EXPECT_GE(button.top, 0);
        EXPECT_LE(button.bottom, client.bottom);
    }
}

// The window at 125 % and 150 %, where its controls outgrow it: what the keyboard gives the focus
// to is scrolled fully into view, and the wheel scrolls by lines of text over any control.
class ScrollTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        SetSeparatorReader([](LCID) { return std::u16string(u","); });
        Application->LoadRegionalSettings(0);
        form_ = std::make_unique<TForm1>(Application->Instance(), Application->Handle(),
                                         Application->Format(), GetParam());
        Application->Show(*form_, SW_SHOWNORMAL);
        SetForegroundWindow(form_->Handle());
        Application->ProcessMessages();
    }
    void TearDown() override {
        form_.reset();
        Application->ProcessMessages();
        SetSeparatorReader(SystemDecimalSeparator);
    }

    HWND Window() const { return form_->Handle(); }
    void Post(HWND window, UINT message, WPARAM w) {
        PostMessageW(window, message, w, 0);
        Application->ProcessMessages();
    }
    void Key(WPARAM key) {
        Post(GetFocus(), WM_KEYDOWN, key);
        Post(GetFocus(), WM_KEYUP, key);
    }
    // Whether `control` lies wholly within the window's client area.
    bool FullyVisible(HWND control) const {
        RECT client;
        GetClientRect(Window(), &client);
        const RECT place = PlaceOf(control);
        return place.left >= 0 && place.top >= 0 && place.right <= client.right &&
               place.bottom <= client.bottom;
    }
    int Position(int bar) const { return GetScrollPos(Window(), bar); }
    // The furthest a bar scrolls: its range less a page.
    int Furthest(int bar) const {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(Window(), bar, &info);
        return info.nMax - static_cast<int>(info.nPage) + 1;
    }

    std::unique_ptr<TForm1> form_;
};

TEST_P(ScrollTest, TabShiftTabAndTheArrowsOnTheButtonBringTheFocusedControlFullyIntoView) {
    // Made smaller by the user: some fields are out of view both ways.
    SetWindowPos(Window(), nullptr, 0, 0, 560, 420, SWP_NOMOVE | SWP_NOZORDER);
    Application->ProcessMessages();
    ASSERT_TRUE(HasScrollBar(Window(), WS_VSCROLL));
    bool scrolled_down = false, scrolled_right = false;
    // Twice round the Tab order, forwards and then backwards.
    for (const bool backwards : {false, true}) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = backwards ? 0x80 : 0;
        SetKeyboardState(keys);
        for (int step = 0; step < 14; ++step) {
            Key(VK_TAB);
            const HWND focus = GetFocus();
            ASSERT_TRUE(IsChild(Window(), focus));
            EXPECT_TRUE(FullyVisible(focus))
                << "after Tab " << step << (backwards ? " with Shift" : "");
            scrolled_down = scrolled_down || Position(SB_VERT) > 0;
            scrolled_right = scrolled_right || Position(SB_HORZ) > 0;
        }
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }
    EXPECT_TRUE(scrolled_down) << "some control needed the window scrolled down";
    EXPECT_TRUE(scrolled_right) << "some control needed the window scrolled right";
    // From the button, the arrows go to the spin button after it and the field before it.
    for (const auto& [key, to] : {std::pair{VK_RIGHT, UpDown2}, std::pair{VK_UP, Edit5}}) {
        SendMessageW(Window(), WM_VSCROLL, SB_TOP, 0);
        SendMessageW(Window(), WM_HSCROLL, SB_TOP, 0);
        SetFocus(form_->Control(Button1));
        Key(key);
        EXPECT_EQ(GetFocus(), form_->Control(to));
        EXPECT_TRUE(FullyVisible(form_->Control(to))) << form::Describe(to).name;
    }
}

TEST_P(ScrollTest, WheelScrollsByLinesOfTextOverAnyControlShiftAndTiltSideways) {
    const int line = TextHeightOf(form_->Control(Edit1));
    UINT lines = 3, characters = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &characters, 0);
    const auto wheel = [](int delta, WORD keys = 0) {
        return MAKEWPARAM(keys, static_cast<WORD>(static_cast<short>(delta)));
    };
    const int down = std::min(static_cast<int>(lines) * line, Furthest(SB_VERT));
    const int right = std::min(static_cast<int>(characters) * line, Furthest(SB_HORZ));
    ASSERT_GT(down, 0);
    ASSERT_GT(right, 0);

    // Towards the user: down, over a field; away: back up, over the window itself.
    Post(form_->Control(Edit1), WM_MOUSEWHEEL, wheel(-WHEEL_DELTA));
    EXPECT_EQ(Position(SB_VERT), down);
    Post(Window(), WM_MOUSEWHEEL, wheel(WHEEL_DELTA));
    EXPECT_EQ(Position(SB_VERT), 0);
    // A fine wheel's half notches add up.
    Post(form_->Control(Button1), WM_MOUSEWHEEL, wheel(-WHEEL_DELTA / 2));
    Post(form_->Control(Button1), WM_MOUSEWHEEL, wheel(-WHEEL_DELTA / 2));
    EXPECT_EQ(Position(SB_VERT), down);
    // Shift turns it sideways, as does tilting the wheel.
    Post(form_->Control(Label3), WM_MOUSEWHEEL, wheel(-WHEEL_DELTA, MK_SHIFT));
    EXPECT_EQ(Position(SB_HORZ), right);
    EXPECT_EQ(Position(SB_VERT), down);
    Post(form_->Control(UpDown1), WM_MOUSEHWHEEL, wheel(-WHEEL_DELTA));
    EXPECT_EQ(Position(SB_HORZ), 0);
    Post(Window(), WM_MOUSEHWHEEL, wheel(WHEEL_DELTA));
    EXPECT_EQ(Position(SB_HORZ), right);
    // A line of the scroll bar's arrows is a line of text.
    SendMessageW(Window(), WM_VSCROLL, SB_TOP, 0);
    const LONG top = PlaceOf(form_->Control(Edit1)).top;
    SendMessageW(Window(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Position(SB_VERT), line);
    // The controls move with the view.
    EXPECT_EQ(PlaceOf(form_->Control(Edit1)).top, top - line);
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScrollTest, ::testing::Values(120, 144));

// Every caption, hint and the button's text has a glyph for each of its letters in the font its
// control uses, whatever the system's code page. CTest runs this in Czech and also in English,
// German and Russian, each in a Wine prefix that holds only the "MS Sans Serif" bitmaps of its
// code page, as a Windows in that language has (OTACKY_CODE_PAGE names the code page).
class GlyphTest : public ::testing::TestWithParam<int> {};

bool AllGlyphs(HDC dc, const std::u16string& text) {
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc, AsWide(text), static_cast<int>(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return false;
    }
    return std::find(glyphs.begin(), glyphs.end(), WORD{0xFFFF}) == glyphs.end();
}

TEST_P(GlyphTest, EveryLetterOfEveryCaptionHasAGlyphInItsControlsFont) {
    const HDC screen = GetDC(nullptr);
    const char* code_page = std::getenv("OTACKY_CODE_PAGE");
    if (code_page) {
        ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(code_page)));
    }
    if (code_page && GetACP() != 1250) {
        // The form's bitmap face in this code page lacks Czech letters: the window must not
        // simply take it.
        const HFONT bitmap = CreateFontW(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                         DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
        const HGDIOBJ previous = SelectObject(screen, bitmap);
        EXPECT_FALSE(AllGlyphs(screen, u"řčěů")) << "the prefix has bitmaps of another code page";
        SelectObject(screen, previous);
        DeleteObject(bitmap);
    }
    ReleaseDC(nullptr, screen);

    TForm1 form(Application->Instance(), Application->Handle(), Application->Format(), GetParam());
    for (int index = 0; index < form::kControlCount; ++index) {
        const HWND control = form.Control(static_cast<form::Control>(index));
        const std::u16string text = TextOf(control);
        if (text.empty()) continue;
        const HDC dc = GetDC(control);
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        for (const char16_t letter : text) {
            EXPECT_TRUE(AllGlyphs(dc, std::u16string(1, letter)))
                << form::kControls[index].name << ": U+" << std::hex << int{letter} << " in "
                << ToUtf8(AsUtf16(face));
        }
        SelectObject(dc, previous);
        ReleaseDC(control, dc);
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, GlyphTest, ::testing::Values(96, 144));

// A top-level window of class `window_class` of process `process`, waited for up to 10 s.
HWND WindowOfProcess(DWORD process, const wchar_t* window_class) {
    struct Search {
        DWORD process;
        const wchar_t* window_class;
        HWND found;
    } search{process, window_class, nullptr};
    for (int tries = 0; tries < 200 && !search.found; ++tries) {
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* wanted = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                if (owner == wanted->process && std::wstring(name) == wanted->window_class) {
                    wanted->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(50);
    }
    return search.found;
}

// The program as built, in Windows' terms: on the drive where Wine shows the Unix file system.
std::u16string BuiltProgram() {
    std::u16string program = u"Z:" + FromUtf8(OTACKY_PROGRAM);
    for (char16_t& c : program) c = c == u'/' ? u'\\' : c;
    return program;
}

// The program started from `path`, with `show` (when not 0) as the request for its window. Ended
// by force if a test leaves it running.
class StartedProgram {
  public:
    explicit StartedProgram(const std::u16string& path, WORD show = 0) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (show != 0) {
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = show;
        }
        started_ = CreateProcessW(AsWide(path), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_) != FALSE;
    }
    ~StartedProgram() {
        if (!started_) return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.hProcess, 1);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool Started() const { return started_; }
    HANDLE Process() const { return process_.hProcess; }
    HWND Window(const wchar_t* window_class) const {
        return WindowOfProcess(process_.dwProcessId, window_class);
    }
    // Closes the main window as the user does; the exit code once the program has ended (within
    // 10 s), or none.
    std::optional<DWORD> Close() const {
        PostMessageW(Window(L"TForm1"), WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) return std::nullopt;
        DWORD exit_code = 1;
        GetExitCodeProcess(process_.hProcess, &exit_code);
        return exit_code;
    }

  private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

// The program itself, started under other file names: the title of its taskbar entry is made
// from the name, and closing its window ends it with exit code 0.
TEST(ProgramTest, TitleComesFromTheProgramFilesNameAndClosingEndsItWithExitCodeZero) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::u16string folder = std::u16string(AsUtf16(temp)) + u"otacky-title-test";
    CreateDirectoryW(AsWide(folder), nullptr);
    struct Case {
        const char16_t* file;
        const char16_t* title;
    };
    const Case cases[] = {
        {u"OTACKY.EXE", u"Otacky"}, {u"moje.kalkulacka.exe", u"moje"}, {u"Ab.exe", u"Ab"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.file));
        const std::u16string copy = folder + u"\\" + c.file;
        ASSERT_TRUE(CopyFileW(AsWide(BuiltProgram()), AsWide(copy), FALSE));
        {
            StartedProgram program(copy);
            ASSERT_TRUE(program.Started());
            const HWND application = program.Window(L"TApplication");
            EXPECT_NE(program.Window(L"TForm1"), nullptr);
            ASSERT_NE(application, nullptr);
            EXPECT_EQ(TextOf(application), c.title);
            EXPECT_EQ(program.Close(), std::optional<DWORD>(0));
        }
        DeleteFileW(AsWide(copy));
    }
    RemoveDirectoryW(AsWide(folder));
}

// What Explorer shows of the program file: its icon, and its name and version in Czech (the
// resource compiler reads the resources as UTF-8); and what its manifest tells Windows.
TEST(ProgramTest, FileCarriesItsIconAndCzechVersionInformation) {
    const std::u16string program = BuiltProgram();
    const HMODULE file = LoadLibraryExW(AsWide(program), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(file, nullptr);
    EXPECT_NE(FindResourceW(file, L"MAINICON", RT_GROUP_ICON), nullptr);
    // The manifest asks Windows not to stretch the window on any monitor: it lays itself out for
    // each density (per monitor, v2), or for the system's on a Windows before 10.
    const HRSRC manifest = FindResourceW(file, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(manifest, nullptr);
    const std::string manifest_text(
        static_cast<const char*>(LockResource(LoadResource(file, manifest))),
        SizeofResource(file, manifest));
    EXPECT_NE(manifest_text.find(">PerMonitorV2, System</dpiAwareness>"), std::string::npos);
    EXPECT_NE(manifest_text.find(">true</dpiAware>"), std::string::npos);
    FreeLibrary(file);

    const DWORD size = GetFileVersionInfoSizeW(AsWide(program), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> information(size);
    ASSERT_TRUE(GetFileVersionInfoW(AsWide(program), 0, size, information.data()));
    const auto value = [&information](const wchar_t* name) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040504B0\\") + name;
        void* text = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(information.data(), path.c_str(), &text, &length))
            return std::u16string();
        return std::u16string(AsUtf16(static_cast<const wchar_t*>(text)));
    };
    EXPECT_EQ(value(L"FileDescription"), u"Otáčky motoru Jawa");
    EXPECT_EQ(value(L"ProductName"), u"Otáčky motoru Jawa");
    EXPECT_EQ(value(L"FileVersion"), FromUtf8(OTACKY_VERSION));
    EXPECT_EQ(value(L"OriginalFilename"), u"otacky.exe");
}

// The program started with a request to show its window maximised, or minimised without being
// activated (only the taskbar entry, until the user restores it).
TEST(ProgramTest, HonoursTheRequestToStartMaximisedOrMinimised) {
    for (const WORD show : {WORD{SW_SHOWMAXIMIZED}, WORD{SW_SHOWMINNOACTIVE}}) {
        SCOPED_TRACE(show);
        StartedProgram program(BuiltProgram(), show);
        ASSERT_TRUE(program.Started());
        const HWND application = program.Window(L"TApplication");
        const HWND main = program.Window(L"TForm1");
        ASSERT_NE(application, nullptr);
        ASSERT_NE(main, nullptr);
        WaitForInputIdle(program.Process(), 10000);
        if (show == SW_SHOWMAXIMIZED) {
            EXPECT_TRUE(IsWindowVisible(main));
            EXPECT_TRUE(IsZoomed(main));
        } else {
            EXPECT_FALSE(IsWindowVisible(main));
            EXPECT_TRUE(IsIconic(application));
            SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
            EXPECT_TRUE(IsWindowVisible(main));
        }
        EXPECT_TRUE(program.Close().has_value());
    }
}

// The program takes the decimal separator of its locale's regional settings at start and writes
// its start texts with it; Wine gives it the locale from LANG. CTest runs this in Czech and in
// English, each in turn in a Wine prefix of its own, naming the separator to expect: the prefix's
// registry holds the regional settings of the latest program started, so one starting meanwhile
// in another locale would change them under this one.
TEST(ProgramTest, StartsWithTheSeparatorOfItsLocale) {
    const char* expected = std::getenv("OTACKY_EXPECTED_SEPARATOR");
    if (expected == nullptr) GTEST_SKIP() << "run by CTest with OTACKY_EXPECTED_SEPARATOR";
    const std::string separator(1, expected[0]);
    StartedProgram program(BuiltProgram());
    ASSERT_TRUE(program.Started());
    const HWND main = program.Window(L"TForm1");
    ASSERT_NE(main, nullptr);
    WaitForInputIdle(program.Process(), 10000);
    const auto control = [main](form::Control control) {
        return GetDlgItem(main, TForm1::ControlId(control));
    };
    // The window writes the form's numbers with the separator of its locale, and its first press
    // reads them: the program computes its own start texts.
    const std::string circumference = "1" + separator + "7", primary = "2" + separator + "43";
    EXPECT_EQ(FieldTextOf(control(form::Control::Edit3)), FromUtf8(circumference));
    EXPECT_EQ(FieldTextOf(control(form::Control::Edit6)), FromUtf8(primary));
    PostMessageW(main, WM_COMMAND,
                 MAKEWPARAM(TForm1::ControlId(form::Control::Button1), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control(form::Control::Button1)));
    std::u16string result;
    for (int tries = 0; tries < 200 && result.empty(); ++tries) {
        Sleep(50);
        result = TextOf(control(form::Control::Label7));
        const HWND box = FindWindowW(L"#32770", nullptr);
        DWORD owner = 0;
        GetWindowThreadProcessId(box, &owner);
        ASSERT_FALSE(box && owner == GetProcessId(program.Process()))
            << "error box: " << ToUtf8(TextOf(GetDlgItem(box, 0xFFFF)));
    }
    EXPECT_EQ(result, FromUtf8(*CalculateEngineSpeed("3", "65", circumference, "13", "55", primary,
                                                     NumberFormatOf(separator))));
    EXPECT_TRUE(program.Close().has_value());
}

}  // namespace
}  // namespace otacky::win32

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    otacky::win32::TApplication application(GetModuleHandleW(nullptr));
    return RUN_ALL_TESTS();
}
