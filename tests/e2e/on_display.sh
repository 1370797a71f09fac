#!/bin/sh
# Runs a test program on a display as a station has one: a virtual screen of
# the size given (Xvfb) managed by openbox, the program on the xcb platform.
#
#   on_display.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
#
# Xvfb takes a display number that no other server holds and says which once
# it takes clients, so that tests on displays of their own run side by side.
# Each wait is bounded by the clock, not by a count of tries: on a busy
# machine one try of xprop can take far longer than its pause.
size=$1
shift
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
# The program's windows are shown once openbox manages the screen (up to a
# minute: a busy machine can hold openbox back for seconds); an openbox that
# ended before it did is started again.
openbox >"$tmp/openbox.log" 2>&1 &
openbox=$!
managed=""
until=$(($(date +%s) + 60))
while [ "$(date +%s)" -lt "$until" ]; do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        managed=yes
        break
    fi
    if ! kill -0 $openbox 2>/dev/null; then
        echo "openbox ended before it managed :$n; started again:" >&2
        cat "$tmp/openbox.log" >&2
        openbox >"$tmp/openbox.log" 2>&1 &
        openbox=$!
    fi
    sleep 0.05
done
if [ -z "$managed" ]; then
    echo "openbox would not manage :$n within a minute:"
    cat "$tmp/openbox.log"
    kill $openbox $xvfb 2>/dev/null
    rm -rf "$tmp"
    exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill $openbox 2>/dev/null
wait $openbox 2>/dev/null
kill $xvfb 2>/dev/null
wait $xvfb 2>/dev/null
rm -rf "$tmp"
exit $status
