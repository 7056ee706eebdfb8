# shellcheck shell=bash
# Sourced by the scripts that run the Windows edition's tests: start_wine_display starts an X
# server of the tests' own (display :93, or OTACKY_WINE_DISPLAY) with the build's Wine prefix made
# ready on it and exports DISPLAY and WINEPREFIX; stop_wine_display (run at the script's exit
# unless the script sets its own trap) stops the prefixes' servers and the X server.
# shellcheck source=xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

WINE_TESTS_ROOT=$PWD/build/windows

start_wine_display() {
    export DISPLAY=":${OTACKY_WINE_DISPLAY:-93}"
    export WINEPREFIX="$WINE_TESTS_ROOT/wine"
    trap stop_wine_display EXIT
    start_xvfb "$DISPLAY" 1920x1200x24
    "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh" "$WINEPREFIX"
}

# The servers of every test prefix (the locale tests' ones are stopped by CTest, unless it is
# interrupted), then the X server.
stop_wine_display() {
    local prefix
    for prefix in "$WINE_TESTS_ROOT"/wine "$WINE_TESTS_ROOT"/wine-*; do
        WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
    done
    [ -z "${XVFB_PID:-}" ] || kill "$XVFB_PID" 2>/dev/null || true
}
