#!/bin/sh
# Runs a test program on a display as a station has one: a virtual screen of
# the size given (Xvfb) managed by openbox, the program on the xcb platform.
#
#   on_display.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
size=$1
shift
if [ -z "$INSIDE_DISPLAY" ]; then
    INSIDE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$size" "$@"
fi
openbox >/dev/null 2>&1 &
# The program's windows are shown once openbox manages the screen (up to 30 s:
# a busy machine can hold openbox back for seconds).
for i in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill $! 2>/dev/null
exit $status
