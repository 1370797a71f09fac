#!/usr/bin/env python3
# Where the panels of the real program stand on a display with a window
# manager: build/bin/lngsim on the xcb platform under Xvfb and openbox, driven
# by its test driver, each panel opened from the navigation menu in turn. A
# panel's frame, as the X server has it, stands right of the menu and under
# the instructor bar, and is seen nowhere else on the way there; the overview,
# shown by Accept, too. Then the tool windows, each opened as a user opens it:
# its frame stands whole in the room right of the menu and below the bar, and
# one opened from another covers it no more than the least any place in the
# room would.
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

# The tool windows: the driver's commands that open one, its caption, the
# caption of the tool window it was opened from ("" for none), and the
# commands that close what it opened.
ADVANCED = "click Menus_Instructor Menu_label 11"
TOOLS = [
    ([ADVANCED, "click Menus_form Menu_label 47", "click Turbines_and_Aux_Steam Mollier_Command"],
     "Mollier Chart", "", []),
    (["click Mollier Steam_Calc_command"], "Steam Calculator", "Mollier Chart",
     ["close Steam_Calculator", "close Mollier", ADVANCED]),
    (["click Menus_Instructor Menu_label 6", "click LNG_form Command9"],
     "Methane Vapour Pressure vs Temperature", "", ["close Methane_SVP_Form"]),
    (["click Menus_form Menu_label 30", "click Port_Boiler Command1"], "Form1", "", []),
    (["click Boilers Command22"], "Mollier Chart", "Form1",
     ["close Mollier", "close Boilers"]),
] + [(["show " + name], caption, "", ["close " + name]) for name, caption in [
    ("EOT_Test", "EOT_Test"), ("frm_Plot1", "Time series graph"), ("SetUp", "Graph Set up"),
    ("comp_air", "Compressed Air"), ("Winsock_udp", "WinSock UDP"),
    ("Real_PID", "Real PID Selection"),
    ("TEST_SCOPE", "Synchro-Scope and Synchro-Lamp Test")]]


def cover(a, b):
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return w * h if w > 0 and h > 0 else 0


def least_cover(size, room, other):
    """The least that a frame of size anywhere in the room covers of other."""
    least = None
    for y in range(room[1], room[1] + room[3] - size[1] + 1, 4):
        for x in range(room[0], room[0] + room[2] - size[0] + 1, 4):
            c = cover((x, y, size[0], size[1]), other)
            least = c if least is None else min(least, c)
    return least or 0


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
        # The frame's right and bottom edges as the window manager gives them
        # (the bottom is the resize handle, thicker than the sides); else as
        # wide as its left edge.
        right, bottom = rx, rx
        extents = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"],
                                 capture_output=True, text=True).stdout
        m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
        if m and int(m.group(1)) == rx and int(m.group(3)) == ry:
            right, bottom = int(m.group(2)), int(m.group(4))
        found[caption] = (v["Absolute upper-left X"] - rx, v["Absolute upper-left Y"] - ry,
                          v["Width"] + rx + right, v["Height"] + ry + bottom)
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


def copy_shipped_data(data, to):
    # The files git tracks in data/, so that what a station wrote into the
    # checkout (logs, prints, snapshots) stays out, as tests/support/
    # Shipped_Data.h does; where git has none, the whole folder.
    try:
        listed = subprocess.run(["git", "ls-files", "-z", "--", "."], cwd=data,
                                capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        listed = b""
    names = [n.decode() for n in listed.split(b"\0") if n]
    names = [n for n in names if os.path.isfile(os.path.join(data, n))]
    if not names:
        shutil.copytree(data, to, dirs_exist_ok=True)
        return
    for n in names:
        os.makedirs(os.path.dirname(os.path.join(to, n)), exist_ok=True)
        shutil.copy2(os.path.join(data, n), os.path.join(to, n))


def inside(lngsim, model, source, size):
    # on_display.sh has started openbox and waited until it manages the
    # screen: a window mapped before is framed late, wherever openbox puts it.
    tmp = tempfile.mkdtemp(prefix="window-places-")
    copy_shipped_data(os.path.join(source, "data"), tmp)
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
        screen = [int(n) for n in os.environ.get("PLACES_SIZE", size).split("x")]
        for opening, caption, beside, closing in TOOLS:
            for command in opening:
                answer = ask(command)
                # A button the panel's refresh has yet to show: asked again
                # until it shows (a busy machine can hold the refresh back).
                deadline = time.monotonic() + 30
                while answer.endswith("does not show") and time.monotonic() < deadline:
                    time.sleep(0.1)
                    answer = ask(command)
                if not answer.startswith("ok"):
                    faults.append("%s: %s gave %s" % (caption, command, answer))
            place, seen = settled(caption)
            shown = frames()
            menu, bar = shown.get("lngsim"), shown.get("Instructor Menu")
            if not place or not menu or not bar:
                faults.append("%s: not shown" % caption)
                continue
            left, top = menu[0] + menu[2], bar[1] + bar[3]
            room = (left, top, screen[0] - left, screen[1] - top)
            where = "%s at %d,%d %dx%d" % ((caption,) + place)
            print(where)
            if (place[0] < left - SLACK or place[1] < top - SLACK
                    or place[0] + place[2] > screen[0] + SLACK
                    or place[1] + place[3] > screen[1] + SLACK):
                faults.append("%s, outside the room from %d,%d" % (where, left, top))
            if beside:
                other = shown.get(beside)
                if other and cover(place, other) > least_cover(place[2:], room, other):
                    faults.append("%s on %s at %d,%d" % ((where, beside) + other[:2]))
            for command in closing:
                ask(command)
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
        return inside(*sys.argv[2:6])
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    lngsim, model, source, size = sys.argv[1:]
    if not all(shutil.which(t) for t in ("Xvfb", "openbox", "xwininfo", "xprop")):
        print("Xvfb, openbox or xwininfo absent: skipped")
        return 77
    # A screen of its own with openbox on it, as the tests on a display have.
    here = os.path.dirname(os.path.abspath(__file__))
    return subprocess.run([os.path.join(here, "on_display.sh"), size, sys.executable,
                           os.path.abspath(__file__), "--inside", lngsim, model, source,
                           size]).returncode


if __name__ == "__main__":
    sys.exit(main())
