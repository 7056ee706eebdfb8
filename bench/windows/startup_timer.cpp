// Start-up time of Windows programs: from CreateProcess to the first visible top-level window of
// the new process, then the window is closed and the process waited for. The programs are started
// in rounds, each once a round in turn, `runs` rounds: a machine that slows down or speeds up
// during the run weighs on all of them alike. The medians are printed, and their ratios to the
// first program's and to the one before.
//   startup_timer RUNS BASELINE.exe PROGRAM.exe...
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    RECT rect;
    GetWindowRect(window, &rect);
    // The shown window, not a zero-size taskbar stand-in.
    if (owner == search->process && IsWindowVisible(window) && rect.right > rect.left) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Milliseconds from the start to the window shown; negative when it never showed.
double StartUp(const wchar_t* program) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    std::wstring command = program;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        return -1;
    }
    Search search{started.dwProcessId, nullptr};
    double elapsed = -1;
    for (int polls = 0; polls < 20000 && !search.found; ++polls) {
        EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
        QueryPerformanceCounter(&now);
        if (search.found) {
            elapsed = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                      static_cast<double>(frequency.QuadPart);
        } else {
            Sleep(1);
        }
    }
    if (search.found) PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(started.hProcess, 1);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return elapsed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fwprintf(stderr, L"usage: startup_timer RUNS BASELINE.exe PROGRAM.exe...\n");
        return 2;
    }
    const int runs = std::max(1, _wtoi(argv[1]));
    std::vector<std::vector<double>> times(argc - 2);
    for (int run = 0; run < runs; ++run) {
        for (int program = 2; program < argc; ++program) {
            const double time = StartUp(argv[program]);
            if (time < 0) {
                std::fwprintf(stderr, L"%ls showed no window\n", argv[program]);
                return 1;
            }
            times[program - 2].push_back(time);
        }
    }
    double baseline = 0, previous = 0;
    for (int program = 2; program < argc; ++program) {
        std::vector<double>& own = times[program - 2];
        std::sort(own.begin(), own.end());
        const double median = own[own.size() / 2];
        if (program == 2) baseline = previous = median;
        std::wprintf(
            L"%-40ls median %8.1f ms over %d runs, %.2f x the first, %.2f x the one before\n",
            argv[program], median, runs, median / baseline, median / previous);
        previous = median;
    }
    return 0;
}
