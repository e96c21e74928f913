#!/usr/bin/env bash
# Pictures every page of both programs on a virtual display beside the virtual board and puts the
# pictures together on contact sheets, once on a large screen and once on a 1366x768 one.
# Usage: tools/contact-sheet.sh [--build DIR] [--out DIR]
#   --build DIR  build folder to use (default build/release, built here when missing)
#   --out DIR    where the pictures and sheets go (default /tmp/tavrik-contact-sheets)
# Each program runs with TAVRIK_PAGE_TOUR=DIR: it saves the screen and every page, prints where its
# windows stand and which texts are cut off, and ends. Nothing is written into the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
out=/tmp/tavrik-contact-sheets
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "usage: tools/contact-sheet.sh [--build DIR] [--out DIR]" >&2; exit 2 ;;
  esac
done

./tools/install-deps.sh --with-display-tools

if [ ! -x "$build/programs/Tavrik-G2" ] || [ ! -x "$build/programs/Tavrik-G1" ] || [ ! -x "$build/sim/zq740-sim" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIK_BUILD_TESTS=OFF -DTAVRIK_BUILD_BENCH=OFF
  cmake --build "$build" -j 2 --target zq740-sim Tavrik-G2 Tavrik-G1
fi

rm -rf "$out"
mkdir -p "$out"
sim_pid=""
cleanup() {
  if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT INT TERM

# The virtual board prints its device path on its first line.
"$build/sim/zq740-sim" --link "$out/zq740" >"$out/sim.out" 2>"$out/sim.err" &
sim_pid=$!
for _ in $(seq 50); do [ -s "$out/sim.out" ] && break; sleep 0.1; done
device=$(head -n 1 "$out/sim.out")
[ -n "$device" ] || { echo "The virtual board did not start:" >&2; cat "$out/sim.err" >&2; exit 1; }

# A small window manager gives the windows their title bars (its usual fonts are not installed).
printf '%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont >"$out/twmrc"
printf 'NoGrabServer\nRandomPlacement\nDecorateTransients\n' >>"$out/twmrc"

# One program on one screen size: its pictures, its report and its sheets.
tour() {
  local program=$1 screen=$2
  local dir="$out/$program-$screen"
  mkdir -p "$dir"
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
    twm -f "$4" >/dev/null 2>&1 & wm=$!
    sleep 0.5
    TAVRIK_PORTS="$1" TAVRIK_PAGE_TOUR="$2" "$3" 2>/dev/null; status=$?
    kill $wm 2>/dev/null
    exit $status' tour "$device" "$dir" "$build/programs/$program" "$out/twmrc" >"$dir/report.txt"
  grep -v '^clipped' "$dir/report.txt" || true

  # The screens on one sheet; the pages twelve to a sheet at about half their size, each named.
  montage -font DejaVu-Sans -label '%t' -pointsize 14 "$dir"/*screen*.png -tile 2x -geometry '800x+6+6' \
    -background '#d0d0d0' "$out/sheet-$program-$screen-screens.png"
  local pages=() picture sheet=0 i
  for picture in "$dir"/*.png; do
    case "$picture" in *screen*) ;; *) pages+=("$picture") ;; esac
  done
  for ((i = 0; i < ${#pages[@]}; i += 12)); do
    montage -font DejaVu-Sans -label '%t' -pointsize 12 "${pages[@]:i:12}" -tile 3x4 -geometry '640x+4+4>' \
      -background '#d0d0d0' "$out/sheet-$program-$screen-$(printf %02d $sheet).png"
    sheet=$((sheet + 1))
  done
}

for program in Tavrik-G2 Tavrik-G1; do
  for screen in 1600x1000 1366x768; do
    tour "$program" "$screen"
  done
done
echo "Cut-off texts (also in each report.txt):"
grep -h '^clipped' "$out"/*/report.txt | sort -u || echo "none"
echo "Sheets in $out:"
ls "$out"/sheet-*.png
