#!/usr/bin/env bash
# The installer: its file and shortcut names as Windows Installer takes them; and under Wine, a
# silent install puts the program into Program Files, a Start-menu entry and an entry in the list
# of programs to uninstall, and a silent removal takes all of it away.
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

# The names as the installer's tables hold them (msiinfo writes them as UTF-8): Windows
# Installer's Filename type, "short|long", the short one an 8.3 name.
column() {  # TABLE KEY COLUMN_NUMBER
    msiinfo export "$msi" "$1" | awk -F '\t' -v key="$2" -v column="$3" '$1 == key { print $column }'
}
valid_file_name() {
    local short=${1%%|*} long=${1#*|}
    local short_pattern='^[A-Z0-9_~!#$%&()@^{}-]{1,8}([.][A-Z0-9_~!#$%&()@^{}-]{1,3})?$'
    [[ $1 == *"|"* && $short =~ $short_pattern ]] || return 1
    case $long in *[\\/:*?\"\<\>\|]*) return 1 ;; esac
}
program_name=$(column File OtackyExe 3)
shortcut_name=$(column Shortcut StartMenuShortcut 3)
[ "$program_name" = 'OTACKY.EXE|otacky.exe' ] || fail "the program's file name is '$program_name'"
[ "$shortcut_name" = 'OTACKY~1|Otáčky motoru Jawa' ] || fail "the shortcut's name is '$shortcut_name'"
valid_file_name "$program_name" || fail "'$program_name' is not short|long"
valid_file_name "$shortcut_name" || fail "'$shortcut_name' is not short|long"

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
