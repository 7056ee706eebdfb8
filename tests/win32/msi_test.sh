#!/usr/bin/env bash
# The installer under Wine: a silent install puts the program into Program Files, a Start-menu
# entry and an entry in the list of programs to uninstall; a silent removal takes all of it away.
#   tests/win32/msi_test.sh INSTALLER      (WINEPREFIX: the prefix to install into)
set -euo pipefail
msi=$1
export WINEDEBUG=-all
drive_c="$WINEPREFIX/drive_c"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

program() { find "$drive_c" -path '*Program Files/Otacky/otacky.exe' 2>/dev/null; }
shortcut() { find "$drive_c" -path '*Start Menu/Programs/Otáčky motoru Jawa.lnk' 2>/dev/null; }
# reg query would write the names in the console's code page: the key is exported in UTF-16.
listed() {
    local exported="$WINEPREFIX/drive_c/uninstall.reg"
    rm -f "$exported"
    wine reg export "$uninstall" 'C:\uninstall.reg' /y </dev/null >/dev/null 2>&1 || true
    iconv -f UTF-16LE -t UTF-8 "$exported" | grep -c '"DisplayName"="Otáčky motoru Jawa"' || true
}

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -z "$(program)" ] || fail "otacky is installed before the test"
wine msiexec /i "$msi" /qn </dev/null >/dev/null 2>&1 || fail "msiexec /i failed"
[ -n "$(program)" ] || fail "no otacky.exe in Program Files after installing"
[ -n "$(shortcut)" ] || fail "no Start-menu entry after installing"
[ "$(listed)" -ge 1 ] || fail "not in the list of programs to uninstall"

wine msiexec /x "$msi" /qn </dev/null >/dev/null 2>&1 || fail "msiexec /x failed"
[ -z "$(program)" ] || fail "otacky.exe is still there after removing"
[ -z "$(shortcut)" ] || fail "the Start-menu entry is still there after removing"
[ "$(listed)" -eq 0 ] || fail "still in the list of programs after removing"
echo "installed and removed"
