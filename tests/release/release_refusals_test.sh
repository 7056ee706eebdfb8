#!/usr/bin/env bash
# What tools/release refuses before building anything, each with a message and no dist/ written:
# uncommitted changes (a new file, a changed one), a signing key it cannot read, and an output
# folder that holds other files than a release.
#   tests/release/release_refusals_test.sh SOURCE_DIR     (a git checkout)
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-local "$1" "$work/otacky"
git -C "$work/otacky" checkout --quiet --detach "$(git -C "$1" rev-parse HEAD)"
cd "$work/otacky"
fail() { echo "FAIL: $*" >&2; exit 1; }

refused() {  # EXPECTED_MESSAGE COMMAND...
    local expected=$1
    shift
    if output=$("$@" 2>&1); then fail "$* was taken: $output"; fi
    grep -qF "$expected" <<<"$output" || fail "$* said: $output"
    [ ! -e dist ] || fail "$* wrote dist/"
}

echo 'not committed' >notes.txt
refused 'uncommitted changes' tools/release
refused '?? notes.txt' tools/release
rm notes.txt
echo '# changed' >>CMakeLists.txt
refused ' M CMakeLists.txt' tools/release
git checkout --quiet CMakeLists.txt

refused "OTACKY_MINISIGN_KEY names '$work/none.key', which cannot be read" \
    env OTACKY_MINISIGN_KEY="$work/none.key" tools/release

mkdir "$work/photos"
echo 'a photo of a Jawa' >"$work/photos/jawa.jpg"
refused 'holds files but no release' tools/release --out "$work/photos"
[ -f "$work/photos/jawa.jpg" ] || fail "the folder's file is gone"
echo "tools/release refused all of it"
