#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine: installs what is missing, builds, then
#   scripts/setup.sh run    starts a stand-alone station on the shipped sample data
#   scripts/setup.sh test   runs every test through CTest (what CI runs)
# Extra arguments after "run" go to the program (e.g. /NOLNG).
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-run}"; shift || true

packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libopenal-dev
  xvfb xauth fonts-dejavu-core clang libclang-rt-14-dev
  ccache fonts-liberation openbox libqcustomplot-dev libmodbus-dev libqt6sql6-sqlite)
# ccache: a rebuild (CI builds a fresh clone each time) takes a fraction of a
# cold build. fonts-liberation: Arial's metrics, which the windows ask for, so
# captions fit as designed. openbox: a window manager for screenshots under Xvfb.
# libqcustomplot-dev: the chart library of the trend windows (its Qt 6 build).
# libqt6sql6-sqlite: Qt SQL's SQLite driver, for the I/O point database.
# libxcb1-dev: the X server's word that a window lies covered, so that it keeps
# no drawing buffer meanwhile. x11-utils (xprop): the tests on a display wait
# for openbox with it.
packages+=(libxcb1-dev x11-utils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=build
# Paths below the checkout are hashed relative to it, so that a clone in
# another folder finds the objects of an earlier one in the cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" --parallel "$(nproc)"

case "$mode" in
  run)
    # With no display (a server or a container), run under a virtual one.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bin/lngsim" "$@"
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
