# shellcheck shell=bash
# Sourced by the scripts that need a virtual X server.
# start_xvfb DISPLAY SCREEN: starts Xvfb on DISPLAY with one screen of SCREEN (WxHxDEPTH), waits
# until it answers and leaves its process id in XVFB_PID. -noreset: by default the server resets
# when its last client (here the readiness probe) leaves, and a client connecting during that
# reset is refused.
start_xvfb() {
    Xvfb "$1" -screen 0 "$2" -nolisten tcp -noreset >/dev/null 2>&1 &
    # shellcheck disable=SC2034  # for the script that sourced this
    XVFB_PID=$!
    for _ in $(seq 50); do
        xdpyinfo -display "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb on $1 did not answer" >&2
    return 1
}
