// The calculator on Windows: starts the application frame and runs it.
#include <windows.h>

#include "win32/application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
    return otacky::win32::RunApplication(instance, show_command);
}
