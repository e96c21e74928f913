#!/usr/bin/env bash
# Builds the .deb with CPack, unpacks it into a scratch root (dpkg -x) and runs the packaged
# programs from there: the command line against the packaged virtual board.
# Usage: package_test.sh CPACK CPACK_CONFIG VERSION
set -euo pipefail
cpack=$1 config=$2 version=$3

scratch=$(mktemp -d)
sim_pid=""
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0 checks=0
check() { # check DESCRIPTION COMMAND...
  local what=$1; shift
  checks=$((checks + 1))
  if ! "$@"; then echo "FAILED: $what"; failures=$((failures + 1)); fi
}

if ! "$cpack" --config "$config" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"; exit 1
fi
deb=$(ls "$scratch"/out/*.deb)
echo "package: $(basename "$deb")"
check "file name" test "$(basename "$deb")" = "tavrik_${version}_$(dpkg --print-architecture).deb"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 qt6-qpa-plugins libc6 libstdc++6; do
  check "depends on $package" grep -qE "(^|, )${package//+/\\+}( |,|$)" <<<"$depends"
done
check "description names the dialout group" grep -q "usermod -aG dialout" <(dpkg-deb -f "$deb" Description)

root="$scratch/root"
dpkg -x "$deb" "$root"
for file in bin/Tavrik-G2 bin/Tavrik-G1 bin/tavrik-cli bin/zq740-sim; do
  check "$file is an executable" test -x "$root/usr/$file"
done
for program in g2 g1; do
  entry="$root/usr/share/applications/tavrik-$program.desktop"
  check "desktop entry of $program" test -f "$entry"
  exec_name=$(sed -n 's/^Exec=//p' "$entry")
  icon_name=$(sed -n 's/^Icon=//p' "$entry")
  check "$program entry starts a packaged program" test -x "$root/usr/bin/$exec_name"
  check "$program entry has its icon" test -f "$root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg"
  if command -v desktop-file-validate >/dev/null; then
    check "$program entry is valid" desktop-file-validate "$entry"
  fi
done
for doc in README.md README.Debian 60-tavrik-usb-latency.rules; do
  check "documentation $doc" test -f "$root/usr/share/doc/tavrik/$doc"
done
check "README.Debian names the dialout group" grep -q "usermod -aG dialout" "$root/usr/share/doc/tavrik/README.Debian"

check "tavrik-cli --version" test "$("$root/usr/bin/tavrik-cli" --version)" = "tavrik-cli $version"

# The packaged command line talks to the packaged virtual board.
"$root/usr/bin/zq740-sim" >"$scratch/sim.out" 2>"$scratch/sim.err" &
sim_pid=$!
for _ in $(seq 100); do [ -s "$scratch/sim.out" ] && break; sleep 0.1; done
device=$(head -n 1 "$scratch/sim.out")
check "zq740-sim prints its device" test -n "$device"
check "tavrik-cli writes to the board" "$root/usr/bin/tavrik-cli" --port "$device" write 0x15 0xC5
check "tavrik-cli reads it back" test "$("$root/usr/bin/tavrik-cli" --port "$device" read 0x15)" = "0x15 = 0x00C5 (197)"

echo "package_test: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
