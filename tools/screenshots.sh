#!/usr/bin/env bash
# Renews the screenshots of both programs' main windows in docs/ (docs/Tavrik-G2.png,
# docs/Tavrik-G1.png): each program runs under Xvfb beside its own virtual board, "Auto Scan"
# finds the board and "Load All" writes the image to it, then the main window is captured.
# Usage: tools/screenshots.sh [BUILD_DIR]
#   Without BUILD_DIR the programs are built in Release in build/release first.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."

if [ -z "${TAVRIK_SCREENSHOT_DISPLAY:-}" ]; then
  ./tools/install-deps.sh --with-display-tools
  if [ $# -eq 0 ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIK_BUILD_TESTS=OFF -DTAVRIK_BUILD_BENCH=OFF
  fi
  build=${1:-build/release}
  cmake --build "$build" -j "$(nproc)" --target zq740-sim Tavrik-G2 Tavrik-G1
  # A display of its own: the pictures never depend on the desktop they are made on.
  exec env TAVRIK_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 2400x1200x24" "$self" "$build"
fi
build=$1

workdir=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$workdir"
}
trap cleanup EXIT

# click WINDOW X Y: a left click at a point of the window.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }

# Waits up to 5 s for a visible window whose title matches, and prints its id.
window_named() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep . && return 0
    sleep 0.1
  done
  return 1
}

# shoot PROGRAM SCAN_X SCAN_Y LOAD_X LOAD_Y [TAB_X TAB_Y]: the points of "Auto Scan", "Load All"
# and of the tab that shows them, relative to the main window.
shoot() {
  local program=$1 scan_x=$2 scan_y=$3 load_x=$4 load_y=$5 tab_x=${6:-} tab_y=${7:-}
  "$build/sim/zq740-sim" >"$workdir/$program.sim" 2>/dev/null &
  local sim=$!
  pids+=("$sim")
  for _ in $(seq 50); do [ -s "$workdir/$program.sim" ] && break; sleep 0.1; done
  local device
  device=$(head -n 1 "$workdir/$program.sim")
  TAVRIK_PORTS="$device" "$build/programs/$program" 2>/dev/null &
  local tool=$!
  pids+=("$tool")
  local main
  main=$(xdotool search --sync --onlyvisible --pid "$tool" --name "^$program\$" | head -n 1)
  sleep 1
  # Without a window manager windows overlap: the main window goes to the corner, the others
  # (the code-page windows of Tavrik-G1) beside it.
  xdotool windowmove "$main" 0 0
  for other in $(xdotool search --onlyvisible --pid "$tool"); do
    [ "$other" != "$main" ] && xdotool windowmove "$other" 1400 0
  done
  sleep 0.5
  [ -n "$tab_x" ] && click "$main" "$tab_x" "$tab_y"
  click "$main" "$scan_x" "$scan_y"
  local box
  if box=$(window_named '^Auto Scan Device'); then
    xdotool windowfocus "$box" key Return
    sleep 0.5
    click "$main" "$load_x" "$load_y"
    sleep 2
  else
    echo "$program: \"Auto Scan\" did not answer; the layout moved? The picture shows the window before a scan." >&2
  fi
  mkdir -p docs
  import -window "$main" "docs/$program.png"
  echo "docs/$program.png"
  kill "$tool" "$sim"
  wait "$tool" "$sim" 2>/dev/null || true
  pids=()
}

shoot Tavrik-G2 182 237 58 83 87 32
shoot Tavrik-G1 180 211 49 57
