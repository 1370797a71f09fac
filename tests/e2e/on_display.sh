#!/bin/sh
# Runs a test program on a display as a station has one: a virtual screen of
# the size given (Xvfb) managed by a window manager, openbox unless another
# is named, the program on the xcb platform.
#
#   on_display.sh WIDTHxHEIGHT [--manager openbox|icewm] PROGRAM [ARGUMENTS...]
#
# icewm runs in its own default configuration (its task bar along the bottom
# of the screen, four desktops), whatever the user's own holds.
#
# Xvfb takes a display number that no other server holds and says which once
# it takes clients, so that tests on displays of their own run side by side.
# Each wait is bounded by the clock, not by a count of tries: on a busy
# machine one try of xprop can take far longer than its pause.
size=$1
shift
manager=openbox
if [ "$1" = "--manager" ]; then
    manager=$2
    shift 2
fi
case "$manager" in
openbox | icewm) ;;
*)
    echo "on_display.sh: no window manager $manager (openbox or icewm)"
    exit 2
    ;;
esac
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
n=""
until=$(($(date +%s) + 60))
while [ "$(date +%s)" -lt "$until" ]; do
    n=$(tr -dc '0-9' <"$tmp/display")
    [ -n "$n" ] && break
    kill -0 $xvfb 2>/dev/null || break
    sleep 0.05
done
if [ -z "$n" ]; then
    echo "Xvfb would not start:"
    cat "$tmp/xvfb.log"
    kill $xvfb 2>/dev/null
    rm -rf "$tmp"
    exit 1
fi
export DISPLAY=":$n"
start_manager() {
    if [ "$manager" = icewm ]; then
        mkdir -p "$tmp/icewm"
        ICEWM_PRIVCFG="$tmp/icewm" icewm >"$tmp/manager.log" 2>&1 &
    else
        openbox >"$tmp/manager.log" 2>&1 &
    fi
    wm=$!
}
# Whether the manager manages the screen; icewm once its task bar has taken
# its band of the screen too (the work area the windows are placed in).
managing() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || return 1
    [ "$manager" = icewm ] || return 0
    height=${size#*x}
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *[0-9]*, *[0-9]*, *[0-9]*, *\([0-9]*\).*/\1/p')
    [ -n "$area" ] && [ "$area" -lt "$height" ]
}
# The program's windows are shown once the manager manages the screen (up to
# a minute: a busy machine can hold it back for seconds); a manager that
# ended before it did is started again.
start_manager
managed=""
until=$(($(date +%s) + 60))
while [ "$(date +%s)" -lt "$until" ]; do
    if managing; then
        managed=yes
        break
    fi
    if ! kill -0 $wm 2>/dev/null; then
        echo "$manager ended before it managed :$n; started again:" >&2
        cat "$tmp/manager.log" >&2
        start_manager
    fi
    sleep 0.05
done
if [ -z "$managed" ]; then
    echo "$manager would not manage :$n within a minute:"
    cat "$tmp/manager.log"
    kill $wm $xvfb 2>/dev/null
    rm -rf "$tmp"
    exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill $wm 2>/dev/null
wait $wm 2>/dev/null
kill $xvfb 2>/dev/null
wait $xvfb 2>/dev/null
rm -rf "$tmp"
exit $status
