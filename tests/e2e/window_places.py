#!/usr/bin/env python3
# Where the panels of the real program stand on a display with a window
# manager: build/bin/lngsim on the xcb platform under Xvfb and openbox, driven
# by its test driver, each panel opened from the navigation menu in turn. A
# panel's frame, as the X server has it, stands right of the menu and under
# the instructor bar, and is seen nowhere else on the way there; the overview,
# shown by Accept, too.
#
#   window_places.py LNGSIM MODEL_LIBRARY SOURCE_DIR WIDTHxHEIGHT
#
# Exit 0 when every panel stands in its place, 1 when one does not, 77 (a
# skip) when Xvfb, openbox or xwininfo is absent.
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# Menu entry, the caption of the panel it opens.
PANELS = [
    (22, "MECD Telegraph"),
    (55, "OverView"),
    (48, "Lubricating Oil and Purifier System"),
    (29, "Stbd Boiler"),
    (7, "Control Air System"),
    (40, "Steam Dump"),
    (24, "Condensate"),
    (34, "Combustion Air"),
    (50, "Gas Detection Panel"),
]
SLACK = 2  # pixels: the layout's twips rounded to pixels either way


def frames():
    """Caption -> (left, top, width, height) of each viewable window of the
    program, its frame included."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    found = {}
    for wid, caption in re.findall(r'(0x[0-9a-f]+) "([^"]+)": \("lngsim" "lngsim"\)', tree):
        # One window's state and place read together: a place read from the
        # tree may be older than the state.
        info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
        if "IsViewable" not in info:
            continue
        v = {k: int(n) for k, n in re.findall(r"(Absolute upper-left [XY]|Relative upper-left [XY]"
                                               r"|Width|Height):\s+(-?\d+)", info)}
        # The relative place is the client's inside its frame (0, 0 undecorated).
        rx, ry = v["Relative upper-left X"], v["Relative upper-left Y"]
        found[caption] = (v["Absolute upper-left X"] - rx, v["Absolute upper-left Y"] - ry,
                          v["Width"] + 2 * rx, v["Height"] + ry + rx)
    return found


def settled(caption, ms=6000):
    """The frame of the window once it shows and has stood still for 400 ms,
    and the places it was seen at on the way."""
    last, since, seen = None, time.monotonic(), []
    deadline = time.monotonic() + ms / 1000
    while time.monotonic() < deadline:
        now = frames().get(caption)
        if now and now[:2] not in seen:
            seen.append(now[:2])
        if now != last:
            last, since = now, time.monotonic()
        elif now and time.monotonic() - since >= 0.4:
            break
        time.sleep(0.02)
    return last, seen


def inside(lngsim, model, source):
    subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                          text=True).stdout.find("window id") >= 0:
            break
        time.sleep(0.05)
    tmp = tempfile.mkdtemp(prefix="window-places-")
    shutil.copytree(os.path.join(source, "data"), tmp, dirs_exist_ok=True)
    env = dict(os.environ, LNGSIM_TEST_DRIVER="1", QT_QPA_PLATFORM="xcb",
               LNGSIM_SHARED_MEMORY_KEY="window-places-%d" % os.getpid())
    for k in ("LNGMODEL_DATA_DIR", "LNGMODEL_SNAP_DIR", "LNGMODEL_SHARED_SNAP_DIR"):
        env.pop(k, None)
    args = [lngsim, "--station-dir", tmp + "/station", "--install-dir", tmp + "/install",
            "--network-dir", tmp + "/network", "--model-library", model]
    p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, env=env, text=True)

    def ask(command):
        p.stdin.write(command + "\n")
        p.stdin.flush()
        return p.stdout.readline().strip()

    faults = []
    try:
        if p.stdout.readline().strip() != "accepted":
            print("the program did not accept its start-up window")
            return 1
        ask("click Menus_Instructor Menu_label 26")  # Run
        steps = [(None, "OverView")] + PANELS
        for entry, caption in steps:
            if entry is not None:
                answer = ask("click Menus_form Menu_label %d" % entry)
                if not answer.startswith("ok"):
                    faults.append("entry %d: %s" % (entry, answer))
                    continue
            place, seen = settled(caption)
            shown = frames()
            menu = shown.get("lngsim")
            bar = shown.get("Instructor Menu")
            if not place or not menu or not bar:
                faults.append("%s: not shown (menu %s, bar %s)" % (caption, menu, bar))
                continue
            left, top = menu[0] + menu[2], bar[1] + bar[3]
            where = "%s at %d,%d (expected %d,%d)" % (caption, place[0], place[1], left, top)
            print(where)
            if abs(place[0] - left) > SLACK or abs(place[1] - top) > SLACK:
                faults.append(where)
            # A panel that shows somewhere else first jumps before the eyes.
            for x, y in seen:
                if abs(x - place[0]) > SLACK or abs(y - place[1]) > SLACK:
                    faults.append("%s seen at %d,%d before it stood at %d,%d"
                                  % (caption, x, y, place[0], place[1]))
    finally:
        if p.poll() is None:
            try:
                ask("quit")
                p.wait(10)
            except (OSError, subprocess.TimeoutExpired):
                p.kill()
        shutil.rmtree(tmp, ignore_errors=True)
    for f in faults:
        print("MISPLACED " + f)
    return 1 if faults else 0


def main():
    if len(sys.argv) == 6 and sys.argv[1] == "--inside":
        return inside(*sys.argv[2:5])
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    lngsim, model, source, size = sys.argv[1:]
    if not all(shutil.which(t) for t in ("xvfb-run", "openbox", "xwininfo", "xprop")):
        print("Xvfb, openbox or xwininfo absent: skipped")
        return 77
    return subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 %sx24" % size, sys.executable,
                           os.path.abspath(__file__), "--inside", lngsim, model, source, size]).returncode


if __name__ == "__main__":
    sys.exit(main())
