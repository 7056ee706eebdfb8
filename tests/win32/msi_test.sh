#!/usr/bin/env bash
# The installer: its file and shortcut names as Windows Installer takes them; and under Wine, a
# silent install over an earlier version replaces it (one entry in the list of programs to
# uninstall, with this version), puts the program into Program Files and a Start-menu entry, the
# earlier version cannot be installed over it, and a silent removal takes all of it away.
#   tests/win32/msi_test.sh INSTALLER VERSION     (WINEPREFIX: the prefix to install into)
# The earlier version (1.0.0, the first release) is the same program in an installer made the same
# way.
set -euo pipefail
msi=$(realpath "$1")
version=$2
source_dir=$(realpath "$(dirname "$0")/../..")
earlier=1.0.0
export WINEDEBUG=-all
drive_c="$WINEPREFIX/drive_c"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

program() { find "$drive_c" -path '*Program Files/Otacky/otacky.exe' 2>/dev/null; }
shortcut() { find "$drive_c" -path '*Start Menu/Programs/Otáčky motoru Jawa.lnk' 2>/dev/null; }
# The versions listed as "Otáčky motoru Jawa" among the programs to uninstall, one a line. reg
# query would write the names in the console's code page: the key is exported in UTF-16.
listed() {
    local exported="$WINEPREFIX/drive_c/uninstall.reg"
    rm -f "$exported"
    wine reg export "$uninstall" 'C:\uninstall.reg' /y </dev/null >/dev/null 2>&1 || true
    iconv -f UTF-16LE -t UTF-8 "$exported" | tr -d '\r' | awk '
        /^\[/ { if (name) print version; name = 0; version = "?" }
        $0 == "\"DisplayName\"=\"Otáčky motoru Jawa\"" { name = 1 }
        /^"DisplayVersion"=/ { version = $0; sub(/^"DisplayVersion"="/, "", version); sub(/"$/, "", version) }
        END { if (name) print version }'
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

# The earlier version: the program the installer holds, in an installer made as the build makes it.
msiextract -C "$work/extracted" "$msi" >/dev/null
mkdir "$work/stage"
cp "$work/extracted/Otacky/otacky.exe" "$work/stage/otacky.exe"
cp "$source_dir/resources/windows/otacky.ico" "$source_dir/packaging/windows/otacky.wxs" "$work/stage/"
cmake -DWIXL=wixl -DMSIBUILD=msibuild -DFAKETIME=faketime -DSTAGE="$work/stage" -DVERSION=$earlier \
      -DEPOCH= -DOUTPUT="$work/otacky-$earlier-x64.msi" -P "$source_dir/packaging/windows/make-msi.cmake"
previous=$work/otacky-$earlier-x64.msi
[ "$(msiinfo export "$previous" Property | awk -F '\t' '$1 == "ProductCode" { print $2 }')" != \
  "$(msiinfo export "$msi" Property | awk -F '\t' '$1 == "ProductCode" { print $2 }')" ] ||
    fail "the earlier version's installer has the same product code"

[ -z "$(program)" ] || fail "otacky is installed before the test"
wine msiexec /i "$previous" /qn </dev/null >/dev/null 2>&1 || fail "msiexec /i of $earlier failed"
[ "$(listed)" = $earlier ] || fail "after installing $earlier the list of programs has: $(listed)"

wine msiexec /i "$msi" /qn </dev/null >/dev/null 2>&1 || fail "msiexec /i failed"
[ -n "$(program)" ] || fail "no otacky.exe in Program Files after installing"
[ -n "$(shortcut)" ] || fail "no Start-menu entry after installing"
[ "$(listed)" = "$version" ] || fail "after the upgrade the list of programs has: $(listed)"
cmp -s "$(program)" "$work/stage/otacky.exe" || fail "Program Files holds another otacky.exe"

# A downgrade is refused (with the Czech message, in a window the silent install does not show).
if wine msiexec /i "$previous" /qn </dev/null >/dev/null 2>&1; then fail "$earlier installed over $version"; fi
[ "$(listed)" = "$version" ] || fail "after the refused downgrade the list of programs has: $(listed)"

wine msiexec /x "$msi" /qn </dev/null >/dev/null 2>&1 || fail "msiexec /x failed"
[ -z "$(program)" ] || fail "otacky.exe is still there after removing"
[ -z "$(shortcut)" ] || fail "the Start-menu entry is still there after removing"
[ -z "$(listed)" ] || fail "still in the list of programs after removing: $(listed)"
echo "upgraded $earlier to $version, refused $earlier over it, removed"
