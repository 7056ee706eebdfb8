#!/usr/bin/env bash
# Makes a 64-bit Wine prefix for the Windows build's tests, if there is none, and starts its
# wineserver to stay until `wineserver -k`:
#   tools/lib/wine-prefix.sh PREFIX [CODE_PAGE]
# With a code page (1250, 1251, 1252, ...), the prefix has the "MS Sans Serif" bitmaps of that
# code page only, as a Windows in a language of it has; without, Wine's for every code page.
# Started here, first and with no output of ours open, the server and Wine's background
# processes do not inherit CTest's output pipe, which would hold up every test until they end.
set -euo pipefail
export WINEPREFIX="$1" WINEDEBUG=-all
code_page=${2:-}
fonts="$WINEPREFIX/drive_c/windows/Fonts"
# What Wine printed while the prefix was made, shown only when making it failed.
wine_output=$(mktemp)
trap 'rm -f "$wine_output"' EXIT

# Each step's output goes to the log; a step that fails returns at once.
make_prefix() {
    mkdir -p "$WINEPREFIX" || return
    # A server already running for the prefix is left as it is.
    wineserver -p </dev/null >/dev/null 2>&1 || true
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        # A 64-bit-only prefix; the message that the 32-bit rundll32 is missing is harmless.
        WINEARCH=win64 wineboot -i </dev/null >>"$wine_output" 2>&1 || return
        # Debian's Wine does not put its own fonts into a new prefix: without them "MS Sans
        # Serif" falls back to another face.
        cp /usr/share/wine/fonts/* "$fonts/" || return
        if [ -n "$code_page" ]; then
            keep_only_code_page_bitmaps || return
        fi
        # Without a window manager each hidden window would cost seconds: windows unmanaged.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
            </dev/null >>"$wine_output" 2>&1 || return
    fi
    wine cmd /c exit </dev/null >>"$wine_output" 2>&1
}

# Windows' own bitmaps of one code page: sserife/sseriff (the 96 and 120 dpi sets) with a letter
# for the code page; Wine's scalable "MS Sans Serif" with every code page goes.
keep_only_code_page_bitmaps() {
    local own
    case "$code_page" in
        1252) own=(sserife.fon sseriff.fon) ;;
        1250) own=(sserifee.fon sseriffe.fon) ;;
        1251) own=(sserifer.fon sseriffr.fon) ;;
        1253) own=(sserifeg.fon sseriffg.fon) ;;
        1254) own=(sserifet.fon sserifft.fon) ;;
        *) own=("ssee$code_page.fon" "ssef$code_page.fon") ;;
    esac
    rm -f "$fonts"/sserif*.fon "$fonts"/ssee*.fon "$fonts"/ssef*.fon "$fonts/ms_sans_serif.ttf"
    local font
    for font in "${own[@]}"; do
        cp "/usr/share/wine/fonts/$font" "$fonts/" || return
    done
}

# Now and then Wine's first start of a new prefix fails on its own (wineboot ends with 1 after a
# few seconds, about once in a hundred prefixes made side by side): what it printed is shown, and
# the half-made prefix is stopped, removed and made again. A prefix that was there is kept.
made_here=$([ -f "$WINEPREFIX/system.reg" ] && echo no || echo yes)
attempts=3
for attempt in $(seq "$attempts"); do
    : >"$wine_output"
    if make_prefix; then exit 0; fi
    echo "Making the Wine prefix $WINEPREFIX failed (attempt $attempt of $attempts); Wine printed:" >&2
    cat "$wine_output" >&2
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    if [ "$made_here" = yes ]; then rm -rf "$WINEPREFIX"; fi
done
exit 1
