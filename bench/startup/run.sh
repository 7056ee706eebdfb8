#!/usr/bin/env bash
# Start-up time (exec to the main window mapped) and peak memory of the calculator beside a bare
# Qt Widgets program, alternating runs under one Xvfb; prints the medians and the ratios.
#   bench/startup/run.sh [build-dir] [runs]        (default build/ci, 15 runs)
# Needs xvfb, x11-utils and time (apt-get install xvfb x11-utils time).
set -euo pipefail
build=${1:-build/ci}
runs=${2:-15}
display=:${OTACKY_DISPLAY:-96}

# shellcheck source=../../tools/lib/xvfb.sh
. "$(dirname "$0")/../../tools/lib/xvfb.sh"
trap 'kill "${XVFB_PID:-}" 2>/dev/null || true' EXIT
start_xvfb "$display" 1280x1024x24
export DISPLAY=$display QT_QPA_PLATFORM=xcb

measure() {  # prints "milliseconds peak-kilobytes" for one start of $1
    local log
    log=$(mktemp)
    local ms
    ms=$("$build/bench/map_timer" /usr/bin/time -v -o "$log" "$1")
    local kb
    kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$log")
    rm -f "$log"
    echo "$ms $kb"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

declare -a otacky_ms otacky_kb bare_ms bare_kb
measure "$build/ui/otacky" >/dev/null  # warm the file cache for both
measure "$build/bench/bare_qt" >/dev/null
for _ in $(seq "$runs"); do
    read -r ms kb < <(measure "$build/ui/otacky"); otacky_ms+=("$ms"); otacky_kb+=("$kb")
    read -r ms kb < <(measure "$build/bench/bare_qt"); bare_ms+=("$ms"); bare_kb+=("$kb")
done
om=$(printf '%s\n' "${otacky_ms[@]}" | median); bm=$(printf '%s\n' "${bare_ms[@]}" | median)
ok=$(printf '%s\n' "${otacky_kb[@]}" | median); bk=$(printf '%s\n' "${bare_kb[@]}" | median)
echo "runs: $runs each"
echo "start-up to window mapped, median: otacky $om ms, bare Qt $bm ms, ratio $(awk "BEGIN {printf \"%.3f\", $om / $bm}")"
echo "peak resident memory, median:      otacky $ok kB, bare Qt $bk kB, ratio $(awk "BEGIN {printf \"%.3f\", $ok / $bk}")"
