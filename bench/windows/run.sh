#!/usr/bin/env bash
# Start-up of the Windows edition under Wine and Xvfb: otacky.exe against a bare Win32 window with
# one control, one with the calculator's manifest and 26 plain controls in one font, and that one
# with its first field focused as the calculator's is, all started in rounds in one run; and the
# size of otacky.exe as delivered (stripped). Needs the windows preset built (the test command or
# tools/windows-package builds it).
#   bench/windows/run.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
build=build/windows
display=:${OTACKY_DISPLAY:-95}
export WINEPREFIX="$PWD/$build/wine-bench" WINEDEBUG=-all

cmake --build --preset windows --target otacky_msi bare_window bare_form bare_form_focused startup_timer >/dev/null
. tools/lib/xvfb.sh
trap 'wineserver -k >/dev/null 2>&1 || true; kill "${XVFB_PID:-}" 2>/dev/null || true' EXIT
start_xvfb "$display" 1280x1024x24
export DISPLAY=$display
tools/lib/wine-prefix.sh "$WINEPREFIX"

# shellcheck disable=SC1003  # a backslash for tr, not an escaped quote
windows_path() { echo "Z:$(realpath "$1" | tr / '\\')"; }
wine "$build/bench/windows/startup_timer.exe" "$runs" "$(windows_path "$build/bench/windows/bare_window.exe")" \
    "$(windows_path "$build/bench/windows/bare_form.exe")" \
    "$(windows_path "$build/bench/windows/bare_form_focused.exe")" \
    "$(windows_path "$build/win32/msi/otacky.exe")" </dev/null
echo "otacky.exe as delivered: $(stat -c %s "$build/win32/msi/otacky.exe") bytes"
echo "its DLLs: $(x86_64-w64-mingw32-objdump -p "$build/win32/msi/otacky.exe" | awk '/DLL Name/ {print $3}' | tr '\n' ' ')"
