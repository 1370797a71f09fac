#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine: installs what is missing, then
#   scripts/setup.sh run    builds the program and its plant model library and
#                           starts a stand-alone station on the shipped sample data
#   scripts/setup.sh test   builds everything (the tests too) and runs every test
#                           through CTest (what CI runs)
# Extra arguments after "run" go to the program (e.g. /NOLNG, or /NETWORKED
# --station-dir data/classroom/host).
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-run}"; shift || true
# Ctrl-C (SIGINT) before the station starts, while the packages install or
# the build runs: the step under way ends as it ends on Ctrl-C (a step that
# holds on, as dpkg's unpacking may, is waited for), and then the script,
# with exit code 130, whatever code the step ended with. Once the station
# runs, its own ending takes over (below).
trap 'exit 130' INT

packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libopenal-dev
  xvfb xauth fonts-dejavu-core clang libclang-rt-14-dev
  ccache fonts-liberation openbox libqcustomplot-dev libmodbus-dev libqt6sql6-sqlite
  x11vnc poppler-utils libxcb1-dev x11-utils xdotool wmctrl icewm mold)
# ccache: a rebuild (CI builds a fresh clone each time) takes a fraction of a
# cold build. fonts-liberation: Arial's metrics, which the windows ask for, so
# captions fit as designed. openbox: a window manager for screenshots under Xvfb.
# libqcustomplot-dev: the chart library of the trend windows (its Qt 6 build).
# libqt6sql6-sqlite: Qt SQL's SQLite driver, for the I/O point database.
# x11vnc: a station started with no display is shown to a VNC viewer.
# poppler-utils: the print tests read the PDF pages they print.
# libxcb1-dev: the X server's word that a window lies covered, so that it keeps
# no drawing buffer meanwhile. x11-utils (xprop): the tests on a display wait
# for openbox with it. xdotool, wmctrl: the keys, clicks and requests a trainee
# gives the window manager, for the tests on a display and for trying them.
# mold: links the large test programs in a fraction of GNU ld's time (the
# build takes lld, then GNU ld, where it is missing).

# One query for all of them (a package unknown to the system is missing too).
declare -A installed=()
while IFS=$'\t' read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package}\t${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# LNGSIM_BUILD_DIR: the build folder (default build below the checkout).
build="${LNGSIM_BUILD_DIR:-build}"
# Paths below the checkout are hashed relative to it, so that a clone in
# another folder finds the objects of an earlier one in the cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Configured once: a build folder made here as below is used as it is (ninja
# runs CMake again by itself when a CMakeLists.txt has changed).
configured_here() {
  local cache="$build/CMakeCache.txt"
  [ -f "$build/build.ninja" ] && [ -f "$cache" ] || return 1
  grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$cache" &&
    grep -qxF 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache" &&
    grep -qE '^CMAKE_BUILD_TYPE:[A-Z]*=RelWithDebInfo$' "$cache" &&
    grep -qE '^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=ccache$' "$cache"
}
if ! configured_here; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
fi
# run: the program and the plant model library it loads (the program's
# build brings the library; the shipped data needs no generator run); test:
# everything.
case "$mode" in
  run) cmake --build "$build" --parallel "$(nproc)" --target lngsim lngmodel ;;
  test) cmake --build "$build" --parallel "$(nproc)" ;;
esac

# No display (a server or a container): the station runs on a virtual screen
# of its own, which x11vnc serves on this machine's loopback only, so that a
# VNC viewer here, or one elsewhere through an ssh tunnel, sees and works it.
#
# Ending it (Ctrl-C in the terminal, or SIGINT or SIGTERM to this script):
# the station ends first, the orderly way (its log closed), then x11vnc,
# openbox and the virtual screen, and the script exits with the station's
# code (0). The three helpers run in sessions of their own, so that the
# terminal's Ctrl-C reaches only the station and this script: the screen
# must outlive the station's last drawing.
run_on_virtual_screen() {
  tmp=$(mktemp -d)
  helpers=() # Xvfb, openbox, x11vnc, in the order they started
  station=""
  ending=0
  stop_helpers() {
    local i
    for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do
      kill -TERM "${helpers[i]}" 2>/dev/null || true
      wait "${helpers[i]}" 2>/dev/null || true
    done
    helpers=()
    rm -rf "$tmp"
  }
  end_station() {
    [ -n "$station" ] || return 0
    kill -TERM "$station" 2>/dev/null || true
  }
  # The traps act in this script's own shell only. A helper or the station
  # runs in a copy of it until it has started, with these traps, and a
  # signal that reaches the copy then (stop_helpers' SIGTERM, or Ctrl-C to
  # the terminal's whole group) must not run them there: the EXIT trap would
  # end the other helpers and remove the folder this shell still reads. That
  # copy just ends, as the station ends on the signal (0).
  on_exit() {
    [ "$BASHPID" = "$$" ] || return 0
    end_station
    stop_helpers
  }
  on_signal() {
    [ "$BASHPID" = "$$" ] || exit 0
    ending=1
    end_station
  }
  trap on_exit EXIT
  trap on_signal INT TERM
  # The files the helpers write are there before they start, empty: the
  # waits below read them at once, and a helper's shell opens its output
  # only when it gets its turn (set -e ends this script at a missing file).
  : >"$tmp/display"
  : >"$tmp/xvfb.log"
  : >"$tmp/vnc.log"
  # Each wait is bounded by the clock, not by a count of tries (on a busy
  # machine a try can take far longer than its pause), and ends as soon as
  # the helper waited for has ended.
  local deadline
  # Xvfb picks a free display and writes its number once it takes clients.
  setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  helpers+=($!)
  local n=""
  deadline=$((SECONDS + 60))
  while ((SECONDS < deadline)); do
    ((ending)) && return 0
    n=$(tr -dc '0-9' <"$tmp/display"); [ -n "$n" ] && break
    kill -0 "${helpers[0]}" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$n" ]; then echo "The virtual screen would not start:" >&2; cat "$tmp/xvfb.log" >&2; return 1; fi
  export DISPLAY=":$n"
  # A machine without a display often has no login session's runtime folder
  # either; the station's toolkit wants one of its own user's (and says so
  # on every start without it).
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$tmp/runtime"
    export XDG_RUNTIME_DIR="$tmp/runtime"
  fi
  setsid openbox >/dev/null 2>&1 &
  helpers+=($!)
  # -localhost: only this machine may connect; -autoport takes the first
  # free port from 5900 and says which ("PORT=...").
  setsid x11vnc -display "$DISPLAY" -localhost -autoport 5900 -nopw -forever -shared -quiet \
    >"$tmp/vnc.log" 2>&1 &
  helpers+=($!)
  local port=""
  deadline=$((SECONDS + 60))
  while ((SECONDS < deadline)); do
    ((ending)) && return 0
    port=$(sed -n '/^PORT=[0-9]/{s/^PORT=\([0-9]*\).*/\1/p;q}' "$tmp/vnc.log"); [ -n "$port" ] && break
    kill -0 "${helpers[2]}" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$port" ]; then echo "The VNC server would not start:" >&2; cat "$tmp/vnc.log" >&2; return 1; fi
  cat <<EOT
No display here: the station runs on the virtual screen $DISPLAY (1920x1080),
served to a VNC viewer on localhost port $port (this machine only, no password).
  On this machine:   a VNC viewer to localhost:$port, e.g.  vncviewer localhost::$port
  From another one:  ssh -L $port:localhost:$port $(id -un)@$(hostname)
                     then a VNC viewer there to localhost:$port
The station's start-up window waits there for its names and Accept.
After Accept the plant stands halted until Run in the instructor bar along the top.
Ctrl-C here ends the station.
EOT
  ((ending)) && return 0
  # In the background, so that a signal to this script is acted on at once
  # (a foreground child would hold it until the child ended); its standard
  # input stays the terminal's.
  "$build/bin/lngsim" "$@" <&0 &
  station=$!
  # A signal that came as it was started found no station to end yet.
  ((ending)) && end_station
  # wait returns early (above 128) when a signal comes; the station is then
  # ending and is waited for again, until wait gives its own exit code.
  local rc=0 again=0
  while :; do
    rc=0
    wait "$station" || rc=$?
    ((rc > 128)) && kill -0 "$station" 2>/dev/null && continue
    if ((rc > 128)); then
      again=0; wait "$station" 2>/dev/null || again=$?
      ((again != 127)) && rc=$again
    fi
    break
  done
  station=""
  return "$rc"
}

case "$mode" in
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      run_on_virtual_screen "$@"
      exit $?
    fi
    exec "$build/bin/lngsim" "$@"
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    # The protocol fuzzer first (about a minute, its own clang build), so that
    # CTest's summary is what the run ends with.
    bash fuzz/run_fuzzers.sh
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
    ;;
  *)
    echo "usage: scripts/setup.sh run|test" >&2; exit 2 ;;
esac
