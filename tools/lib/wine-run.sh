#!/usr/bin/env bash
# Runs a Windows program under Wine for a test, as CMake's emulator for the Windows build:
#   tools/lib/wine-run.sh PROGRAM [ARGUMENT...]      (WINE: the wine command, "wine" unless told)
# Under load, Wine now and then fails to start a program at all: it exits with an error and
# neither it nor the program has written a byte. That is Wine's hiccup, not the program's fault:
# such a start is tried again, twice at most. A program that started (every test program writes
# before it ends) is never run again: what it wrote and its exit code are passed on as they are.
set -uo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2 3; do
    "${WINE:-wine}" "$@" </dev/null >"$out" 2>"$err"
    status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$attempt" -eq 3 ]; then
        break
    fi
    echo "wine-run: Wine did not start $1 (exit code $status, nothing written); starting it again" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
