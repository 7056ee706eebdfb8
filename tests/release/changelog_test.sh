#!/usr/bin/env bash
# CHANGELOG.md in the packages' forms (packaging/changelog.awk): the AppStream releases and the
# Debian changelog of a two-entry file, and the files it refuses, each with the line at fault.
#   tests/release/changelog_test.sh
set -euo pipefail
awk_script=$(realpath "$(dirname "$0")/../../packaging/changelog.awk")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$work/CHANGELOG.md" <<'END'
# Changes

Introduction, not an entry.

## 1.1.0 (2024-02-29)

Speeds over 100 km/h & gears <4> in `otacky`.

- A first item that goes on
  over a second line.
- A second item.

## 1.0.0 (2000-01-01)

- The first one.
END
changes() { awk -v format="$1" -v package=otacky -v 'maintainer=A B <a@b.c>' -f "$awk_script" "$work/CHANGELOG.md"; }

[ "$(changes newest)" = "1.1.0 2024-02-29" ] || fail "newest: $(changes newest)"

appstream=$(changes appstream)
expected_appstream='    <release version="1.1.0" date="2024-02-29">
      <description>
        <p>Speeds over 100 km/h &amp; gears &lt;4&gt; in otacky.</p>
        <ul>
          <li>A first item that goes on over a second line.</li>
          <li>A second item.</li>
        </ul>
      </description>
    </release>
    <release version="1.0.0" date="2000-01-01">
      <description>
        <ul>
          <li>The first one.</li>
        </ul>
      </description>
    </release>'
[ "$appstream" = "$expected_appstream" ] || fail "appstream:
$appstream"

debian=$(changes debian)
grep -qx 'otacky (1.1.0) unstable; urgency=low' <<<"$debian" || fail "no 1.1.0 heading: $debian"
grep -qx ' -- A B <a@b.c>  Thu, 29 Feb 2024 00:00:00 +0000' <<<"$debian" || fail "1.1.0's date: $debian"
grep -qx ' -- A B <a@b.c>  Sat, 01 Jan 2000 00:00:00 +0000' <<<"$debian" || fail "1.0.0's date: $debian"
grep -qx '  \* A first item that goes on over a second line.' <<<"$debian" || fail "items: $debian"
printf '%s\n' "$debian" >"$work/changelog"
dpkg-parsechangelog -l "$work/changelog" -S Version | grep -qx 1.1.0 ||
    fail "dpkg-parsechangelog does not read it"
# A long item is wrapped within 80 columns.
printf '## 2.0.0 (2025-06-01)\n\n- %s\n' "$(printf 'word %.0s' $(seq 40))" >"$work/CHANGELOG.md"
long=$(changes debian)
[ "$(awk '{ print length }' <<<"$long" | sort -n | tail -1)" -le 80 ] || fail "not wrapped: $long"
[ "$(grep -c 'word' <<<"$long")" -gt 1 ] || fail "not wrapped: $long"

# What it refuses: the message names the line.
refused() {  # CHANGELOG_TEXT EXPECTED_MESSAGE
    printf '%b' "$1" >"$work/CHANGELOG.md"
    if message=$(changes newest 2>&1); then fail "took: $1"; fi
    grep -qF "$2" <<<"$message" || fail "for '$1' said: $message"
}
refused '# Changes\n\nNothing yet.\n' 'no entry'
refused '## 1.0 (2024-01-01)\n\n- x\n' 'CHANGELOG.md:1: a heading is "## VERSION (YYYY-MM-DD)"'
refused '## 1.0.0 (1 Jan 2024)\n\n- x\n' 'CHANGELOG.md:1: a heading is'
refused '## 1.1.0 (2024-01-02)\n\n## 1.0.0 (2024-01-01)\n\n- x\n' 'the entry for 1.1.0 says nothing'
echo "changelog forms checked"
