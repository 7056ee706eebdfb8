#!/usr/bin/env bash
# Makes a 64-bit Wine prefix for the Windows build's tests, if there is none, and starts its
# wineserver to stay until `wineserver -k`:
#   tools/lib/wine-prefix.sh PREFIX
# Started here, first and with no output of ours open, the server and Wine's background
# processes do not inherit CTest's output pipe, which would hold up every test until they end.
set -euo pipefail
export WINEPREFIX="$1" WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
# A server already running for the prefix is left as it is.
wineserver -p </dev/null >/dev/null 2>&1 || true
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    # A 64-bit-only prefix; the message that the 32-bit rundll32 is missing is harmless.
    WINEARCH=win64 wineboot -i </dev/null >/dev/null 2>&1
    # Debian's Wine does not put its own fonts into a new prefix: without them "MS Sans Serif"
    # falls back to another face.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # Without a window manager each hidden window would cost seconds: windows unmanaged.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
fi
wine cmd /c exit </dev/null >/dev/null 2>&1
