// The Win32 window as a user and assistive technology meet it, driven through window messages:
// texts, focus, the Tab order, keys, spin buttons, the result line, the error box, the regional
// settings read again, and the controls' places at 96, 120 and 144 dpi. Runs under Wine.
// windows.h first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculation/engine_speed.h"
#include "calculation/number_text.h"
#include "form/form_description.h"
#include "form/window_rules.h"
#include "win32/application.h"
#include "win32/text.h"
#include "win32/unit1.h"

namespace otacky::win32 {
namespace {

std::u16string TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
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
        LoadRegionalSettings(0);
        form_ = std::make_unique<TForm1>(Application->Instance(), Application->Handle(), 96);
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
    HWND Control(const char* name) const { return form_->Control(name); }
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
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
            texts[name] = TextOf(Control(name));
        }
        return texts;
    }

    std::unique_ptr<TForm1> form_;
};

const std::map<std::string, std::u16string> kStartTexts = {{"Edit1", u"65"},  {"Edit2", u"3"},
                                                           {"Edit3", u"1,7"}, {"Edit4", u"13"},
                                                           {"Edit5", u"55"},  {"Edit6", u"2,43"}};

TEST_F(WindowTest, StartsWithTheFormsTextsAndTheFocusInTheSpeedWithItsTextSelected) {
    EXPECT_EQ(TextOf(form_->Handle()), u"Výpočet otáček motoru pro Jawa 20,21,23");
    EXPECT_EQ(FieldTexts(), kStartTexts);
    EXPECT_EQ(TextOf(Control("Label7")), u"");
    EXPECT_EQ(GetFocus(), Control("Edit1"));
    DWORD start = 1, end = 0;
    SendMessageW(Control("Edit1"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 2u);
    // Owned by the application window, which alone stands for the program in the taskbar.
    EXPECT_EQ(GetWindow(form_->Handle(), GW_OWNER), Application->Handle());
    EXPECT_EQ(TextOf(Application->Handle()), ApplicationTitle());
}

TEST_F(WindowTest, ButtonShowsTheEngineSpeedAndLeavesItOnNoResult) {
    Click(Control("Button1"));
    EXPECT_EQ(TextOf(Control("Label7")), u"6551,5");
    SetText(Control("Edit1"), u"120");
    Click(Control("Button1"));
    EXPECT_EQ(TextOf(Control("Label7")), u"12095");
    SetText(Control("Edit2"), u"4");
    Click(Control("Button1"));
    EXPECT_EQ(TextOf(Control("Label7")), u"12095");
}

TEST_F(WindowTest, TabGoesThroughTheFieldsAndTheButtonSelectingEachFieldsText) {
    const char* const order[] = {"Edit2", "Edit3", "Edit4", "Edit5", "Button1", "Edit6", "Edit1"};
    for (const char* name : order) {
        Key(GetFocus(), VK_TAB);
        ASSERT_EQ(GetFocus(), Control(name)) << name;
        if (name[0] == 'E') {
            DWORD start = 1, end = 0;
            SendMessageW(Control(name), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                         reinterpret_cast<LPARAM>(&end));
            EXPECT_EQ(start, 0u) << name;
            EXPECT_EQ(end, static_cast<DWORD>(TextOf(Control(name)).size())) << name;
        }
    }
}

TEST_F(WindowTest, ShiftTabGoesBackwards) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    const char* const order[] = {"Edit6", "Button1", "Edit5", "Edit4", "Edit3", "Edit2", "Edit1"};
    for (const char* name : order) {
        Key(GetFocus(), VK_TAB);
        EXPECT_EQ(GetFocus(), Control(name)) << name;
    }
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

// Screen readers name a field by the window just before it in the z-order.
TEST_F(WindowTest, EachFieldComesRightAfterItsLabelAndTheResultAfterItsCaption) {
    for (const form::ControlDescription& control : form::kControls) {
        if (control.kind != form::ControlKind::kLabel || control.buddy[0] == '\0') continue;
        EXPECT_EQ(GetWindow(Control(control.buddy), GW_HWNDPREV), Control(control.name))
            << control.name;
    }
    EXPECT_EQ(GetWindow(Control("Label7"), GW_HWNDPREV), Control("Label6"));
}

TEST_F(WindowTest, EnterAndSpaceOnTheButtonPressItEnterInAFieldDoesNot) {
    Key(Control("Edit1"), VK_RETURN);
    EXPECT_EQ(TextOf(Control("Label7")), u"");
    SetFocus(Control("Button1"));
    Key(Control("Button1"), VK_RETURN);
    EXPECT_EQ(TextOf(Control("Label7")), u"6551,5");
    SetText(Control("Edit1"), u"50");
    Key(Control("Button1"), VK_SPACE);
    EXPECT_EQ(TextOf(Control("Label7")),
              FromUtf8(*CalculateEngineSpeed("3", "50", "1,7", "13", "55", "2,43")));
}

TEST_F(WindowTest, ArrowKeysOnTheButtonMoveAlongTheTabOrderWithTheSpinButtons) {
    SetFocus(Control("Button1"));
    Key(Control("Button1"), VK_RIGHT);
    EXPECT_EQ(GetFocus(), Control("UpDown2"));
    SetFocus(Control("Button1"));
    Key(Control("Button1"), VK_UP);
    EXPECT_EQ(GetFocus(), Control("Edit5"));
}

TEST_F(WindowTest, SpinButtonsStepWithinTheirRangeFromTheFieldOrTheirLastPosition) {
    ClickArrow(Control("UpDown1"), +1);
    EXPECT_EQ(TextOf(Control("Edit2")), u"3");
    ClickArrow(Control("UpDown1"), -1);
    ClickArrow(Control("UpDown1"), -1);
    EXPECT_EQ(TextOf(Control("Edit2")), u"1");
    ClickArrow(Control("UpDown1"), -1);
    EXPECT_EQ(TextOf(Control("Edit2")), u"1");
    SetText(Control("Edit1"), u"120");
    ClickArrow(Control("UpDown4"), -1);
    EXPECT_EQ(TextOf(Control("Edit1")), u"99");
    SetText(Control("Edit4"), u"13,5");
    ClickArrow(Control("UpDown2"), +1);
    EXPECT_EQ(TextOf(Control("Edit4")), u"14");
    SetText(Control("Edit5"), u"abc");
    ClickArrow(Control("UpDown3"), -1);
    EXPECT_EQ(TextOf(Control("Edit5")), u"54");
    // The Up and Down keys in a field step its spin button.
    SetFocus(Control("Edit5"));
    Key(Control("Edit5"), VK_UP);
    EXPECT_EQ(TextOf(Control("Edit5")), u"55");
    Key(Control("Edit5"), VK_DOWN);
    Key(Control("Edit5"), VK_DOWN);
    EXPECT_EQ(TextOf(Control("Edit5")), u"53");
}

TEST_F(WindowTest, FailureShowsAStopBoxAndLosesNothing) {
    Click(Control("Button1"));
    // Typed text in any script comes back intact in the message.
    const std::u16string typed = u"žluťoučký \U0001F3CD кіт ✓";
    SetText(Control("Edit3"), typed);
    SetFocus(Control("Button1"));
    const std::vector<SeenBox> boxes = RunClosingBoxes([&] { Click(Control("Button1")); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"'" + typed + u"' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].title, ApplicationTitle());
    EXPECT_TRUE(boxes[0].stop_icon);
    EXPECT_EQ(boxes[0].buttons, 1);
    EXPECT_EQ(boxes[0].owner, Application->Handle());
    EXPECT_FALSE(boxes[0].main_window_enabled);
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    EXPECT_EQ(TextOf(Control("Label7")), u"6551,5");
    EXPECT_EQ(TextOf(Control("Edit3")), typed);
    EXPECT_EQ(GetFocus(), Control("Button1"));
}

TEST_F(WindowTest, DivisionByZeroIsShownWithAFullStop) {
    SetText(Control("Edit4"), u"0");
    const std::vector<SeenBox> boxes = RunClosingBoxes([&] { Click(Control("Button1")); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Floating point division by zero.");
}

TEST_F(WindowTest, SettingsChangedOrTaskbarRecreatedReadTheSeparatorAgainLeavingTheTexts) {
    SetSeparatorReader([](LCID) { return std::u16string(u"."); });
    SendMessageW(Application->Handle(), WM_SETTINGCHANGE, 0, 0);
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_EQ(FieldTexts(), kStartTexts);
    SetText(Control("Edit3"), u"1.7");
    SetText(Control("Edit6"), u"2.43");
    Click(Control("Button1"));
    EXPECT_EQ(TextOf(Control("Label7")), u"6551.5");

    SetSeparatorReader([](LCID) { return std::u16string(u","); });
    SendMessageW(Application->Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(TextOf(Control("Edit3")), u"1.7");
}

// The controls' places at another density: the window's font grows with it and every control
// with the font's text height; spin buttons stay at their fields' right edges.
class DensityTest : public ::testing::TestWithParam<int> {};

TEST_P(DensityTest, ControlsScaleWithTheTextHeightAndScrollBarsAppearWhenNeeded) {
    const int dots_per_inch = GetParam();
    TForm1 form(Application->Instance(), Application->Handle(), dots_per_inch);
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    Application->ProcessMessages();
    // The height of "0" in the window's font, which the controls are scaled by.
    const HDC dc = GetDC(form.Handle());
    // The window's font, as the fields have it.
    const HGDIOBJ font =
        reinterpret_cast<HGDIOBJ>(SendMessageW(form.Control("Edit1"), WM_GETFONT, 0, 0));
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE zero;
    GetTextExtentPoint32W(dc, L"0", 1, &zero);
    SelectObject(dc, previous);
    ReleaseDC(form.Handle(), dc);
    EXPECT_NEAR(zero.cy, 16 * dots_per_inch / 96, 1);

    for (const form::ControlDescription& control : form::kControls) {
        SCOPED_TRACE(control.name);
        const RECT place = PlaceOf(form.Control(control.name));
        const form::ControlRect expected = form::ScaledRect(
            {control.left, control.top, control.width, control.height}, zero.cy, 16);
        EXPECT_EQ(place.left, expected.left);
        EXPECT_EQ(place.top, expected.top);
        if (control.kind == form::ControlKind::kButton) {
            EXPECT_EQ(place.right - place.left, expected.width);
            EXPECT_EQ(place.bottom - place.top, expected.height);
        }
        if (control.kind == form::ControlKind::kUpDown) {
            const RECT field = PlaceOf(form.Control(control.associate));
            EXPECT_EQ(place.left, field.right);
            EXPECT_EQ(place.top, field.top);
            EXPECT_EQ(place.bottom, field.bottom);
        }
        if (control.kind == form::ControlKind::kLabel && control.buddy[0] != '\0') {
            // A label ends before its field begins.
            EXPECT_LE(place.right, PlaceOf(form.Control(control.buddy)).left);
        }
    }
    // The window keeps its designed size: above 96 dpi the controls' extent outgrows it, and
    // scroll bars reach the rest.
    const LONG_PTR style = GetWindowLongPtrW(form.Handle(), GWL_STYLE);
    EXPECT_EQ((style & WS_VSCROLL) != 0, dots_per_inch > 96);
    EXPECT_EQ((style & WS_HSCROLL) != 0, dots_per_inch > 96);
}

INSTANTIATE_TEST_SUITE_P(Dpi, DensityTest, ::testing::Values(96, 120, 144));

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
// resource compiler reads the resources as UTF-8).
TEST(ProgramTest, FileCarriesItsIconAndCzechVersionInformation) {
    const std::u16string program = BuiltProgram();
    const HMODULE file = LoadLibraryExW(AsWide(program), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(file, nullptr);
    EXPECT_NE(FindResourceW(file, L"MAINICON", RT_GROUP_ICON), nullptr);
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

// The program takes the decimal separator of its locale's regional settings at start; Wine
// gives it the locale from LANG. CTest runs this in Czech and in English, each in turn in a Wine
// prefix of its own, naming the separator to expect: the prefix's registry holds the regional
// settings of the latest program started, so one starting meanwhile in another locale would
// change them under this one.
TEST(ProgramTest, StartsWithTheSeparatorOfItsLocale) {
    const char* expected = std::getenv("OTACKY_EXPECTED_SEPARATOR");
    if (expected == nullptr) GTEST_SKIP() << "run by CTest with OTACKY_EXPECTED_SEPARATOR";
    const std::string separator(1, expected[0]);
    StartedProgram program(BuiltProgram());
    ASSERT_TRUE(program.Started());
    const HWND main = program.Window(L"TForm1");
    ASSERT_NE(main, nullptr);
    WaitForInputIdle(program.Process(), 10000);
    const auto control = [main](const char* name) {
        return GetDlgItem(main, TForm1::ControlId(name));
    };
    // The form's texts with the separator expected, which the program reads only if it is its own.
    const std::string circumference = "1" + separator + "7", primary = "2" + separator + "43";
    SetText(control("Edit3"), FromUtf8(circumference));
    SetText(control("Edit6"), FromUtf8(primary));
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(TForm1::ControlId("Button1"), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control("Button1")));
    std::u16string result;
    for (int tries = 0; tries < 200 && result.empty(); ++tries) {
        Sleep(50);
        result = TextOf(control("Label7"));
        const HWND box = FindWindowW(L"#32770", nullptr);
        DWORD owner = 0;
        GetWindowThreadProcessId(box, &owner);
        ASSERT_FALSE(box && owner == GetProcessId(program.Process()))
            << "error box: " << ToUtf8(TextOf(GetDlgItem(box, 0xFFFF)));
    }
    const char own_separator = DecimalSeparator();
    LoadDecimalSeparator(separator);
    EXPECT_EQ(result,
              FromUtf8(*CalculateEngineSpeed("3", "65", circumference, "13", "55", primary)));
    LoadDecimalSeparator(std::string(1, own_separator));
    EXPECT_TRUE(program.Close().has_value());
}

}  // namespace
}  // namespace otacky::win32

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    otacky::win32::TApplication application(GetModuleHandleW(nullptr));
    return RUN_ALL_TESTS();
}
