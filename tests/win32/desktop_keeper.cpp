// Keeps Wine's desktop open while the window tests run. Wine closes the desktop, and ends the
// process that manages it, a moment after the last program with a window on it has ended: every
// test program would then start a new one, which takes seconds to answer and keeps the test's
// output open while it lingers (about 20 s a test). One program with a window for the whole run
// keeps one desktop.
//   desktop_keeper.exe          stays until told to stop
//   desktop_keeper.exe --wait   waits until the keeper's window is there (30 s at most)
//   desktop_keeper.exe --stop   tells the keeper to stop
// --wait and --stop only use events: a window of theirs would open the desktop themselves.
#include <windows.h>

#include <cwchar>

namespace {

constexpr wchar_t kReady[] = L"otacky-desktop-keeper-ready";
constexpr wchar_t kStop[] = L"otacky-desktop-keeper-stop";

int WaitUntilReady() {
    for (int tries = 0; tries < 300; ++tries) {
        if (HANDLE ready = OpenEventW(SYNCHRONIZE, FALSE, kReady)) {
            const DWORD waited = WaitForSingleObject(ready, 30000);
            CloseHandle(ready);
            return waited == WAIT_OBJECT_0 ? 0 : 1;
        }
        Sleep(100);
    }
    return 1;
}

int Stop() {
    HANDLE stop = OpenEventW(EVENT_MODIFY_STATE, FALSE, kStop);
    if (!stop) return 0;  // none running
    SetEvent(stop);
    CloseHandle(stop);
    return 0;
}

int Keep(HINSTANCE instance) {
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, kStop);
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, kReady);
    if (!stop || !ready) return 1;
    // Never shown: it only has to be on the desktop.
    const HWND window =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    SetEvent(ready);
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjects(1, &stop, FALSE, INFINITE, QS_ALLINPUT);
        if (woken != WAIT_OBJECT_0 + 1) break;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    DestroyWindow(window);
    CloseHandle(ready);
    CloseHandle(stop);
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR command_line, int) {
    if (std::wcscmp(command_line, L"--wait") == 0) return WaitUntilReady();
    if (std::wcscmp(command_line, L"--stop") == 0) return Stop();
    return Keep(instance);
}
