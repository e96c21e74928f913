#!/usr/bin/env bash
# Builds in Release, starts the virtual board and the desktop tool with COM1 on the board.
# Usage: ./run.sh [--g1]
set -euo pipefail
cd "$(dirname "$0")"

program=Tavrik-G2
case "${1:-}" in
  --g1) program=Tavrik-G1 ;;
  "") ;;
  *) echo "usage: ./run.sh [--g1]" >&2; exit 2 ;;
esac

./tools/install-deps.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
No display found, so the window cannot be shown.
Run the tool on a virtual display instead:
    xvfb-run -a -s "-screen 0 1600x1000x24" ./run.sh
(xvfb-run comes with the Debian package xvfb, installed by this script.)
MSG
  exit 1
fi

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIK_BUILD_TESTS=OFF -DTAVRIK_BUILD_BENCH=OFF
cmake --build build/release -j "$(nproc)" --target zq740-sim "$program" tavrik-cli

workdir=$(mktemp -d)
sim_pid=""
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT INT TERM

# The board prints its device path on its first line.
build/release/sim/zq740-sim --link "$workdir/zq740" >"$workdir/sim.out" 2>"$workdir/sim.err" &
sim_pid=$!
for _ in $(seq 50); do [ -s "$workdir/sim.out" ] && break; sleep 0.1; done
device=$(head -n 1 "$workdir/sim.out")
if [ -z "$device" ]; then
  echo "The virtual board did not start:" >&2; cat "$workdir/sim.err" >&2; exit 1
fi
echo "Virtual board on $device (COM1)"
# A private runtime folder when the session has none (as under xvfb-run or sudo).
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$workdir/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
TAVRIK_PORTS="$device" "build/release/programs/$program"
