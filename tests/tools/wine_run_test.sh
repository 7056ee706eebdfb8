#!/usr/bin/env bash
# The Windows tests' Wine wrapper, with a stand-in for wine: a start that Wine failed silently is
# tried again, at most three times in all; a program that started and failed, or that wrote
# something, is run once and its output and exit code are passed on as they are.
set -euo pipefail
wrapper=$(realpath "$(dirname "$0")/../../tools/lib/wine-run.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A stand-in for wine that counts its starts in $work/starts and, start by start, does what
# $work/script's lines say: "silent N" exits with N writing nothing, "writes N" writes to both
# streams and exits with N.
cat >"$work/wine" <<'STANDIN'
#!/usr/bin/env bash
count=$(( $(cat "$WORK/starts" 2>/dev/null || echo 0) + 1 ))
echo "$count" >"$WORK/starts"
read -r what code < <(sed -n "${count}p" "$WORK/script")
if [ "$what" = writes ]; then echo "out of $*"; echo "err of $*" >&2; fi
exit "$code"
STANDIN
chmod +x "$work/wine"

run() {  # SCRIPT_LINES...: runs the wrapper; sets status, out, err, starts
    printf '%s\n' "$@" >"$work/script"
    rm -f "$work/starts"
    status=0
    WORK=$work WINE=$work/wine bash "$wrapper" prog.exe --flag >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(grep -v '^wine-run:' "$work/err" || true)
    starts=$(cat "$work/starts")
}

run 'silent 1' 'writes 0'
[[ $status = 0 && $starts = 2 && $out = 'out of prog.exe --flag' && $err = 'err of prog.exe --flag' ]] ||
    fail "a silent failed start is not tried again: status $status, $starts starts, '$out' '$err'"
grep -q '^wine-run: Wine did not start prog.exe (exit code 1, nothing written)' "$work/err" ||
    fail "the retry is not said: $(cat "$work/err")"

run 'silent 53' 'silent 53' 'silent 53' 'writes 0'
[[ $status = 53 && $starts = 3 ]] || fail "three silent failures: status $status after $starts starts"

run 'writes 1' 'writes 0'
[[ $status = 1 && $starts = 1 && $out = 'out of prog.exe --flag' ]] ||
    fail "a program that failed after writing is run again: status $status, $starts starts"

run 'silent 0'
[[ $status = 0 && $starts = 1 && -z $out ]] || fail "a silent success: status $status, $starts starts"
echo "the Wine wrapper tries a silent failed start again, and nothing else"
