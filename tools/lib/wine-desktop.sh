#!/usr/bin/env bash
# Keeps a desktop open in a Wine prefix for the window tests that run in it (see
# tests/win32/desktop_keeper.cpp): makes the prefix first when asked (tools/lib/wine-prefix.sh,
# with a code page or none), then starts the keeper in the background with none of CTest's
# output open, and waits until its desktop is ready.
#   tools/lib/wine-desktop.sh KEEPER PREFIX [--new-prefix [CODE_PAGE]]
set -euo pipefail
keeper=$1
prefix=$2
if [ "${3:-}" = --new-prefix ]; then
    bash "$(dirname "$0")/wine-prefix.sh" "$prefix" ${4:+"$4"}
fi
export WINEPREFIX="$prefix" WINEDEBUG=-all
wine "$keeper" </dev/null >/dev/null 2>&1 &
if ! wine "$keeper" --wait; then
    echo "The desktop keeper of $prefix did not become ready." >&2
    exit 1
fi
