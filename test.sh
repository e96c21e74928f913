#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every suite, then again under
# AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== Build (warnings as errors)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIK_WERROR=ON
cmake --build build/test -j "$jobs"
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
echo "== Tests"
ctest --test-dir build/test --output-on-failure -j "$jobs" | tee "$log/plain.txt"

echo "== Build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIK_WERROR=ON -DTAVRIK_SANITIZE=ON \
      -DTAVRIK_BUILD_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
echo "== Tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs" | tee "$log/sanitize.txt"

echo "== Fuzz targets (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
echo "== Fuzz the configuration reader"
cmake --build build/fuzz -j "$jobs"
corpus="$log/corpus"
mkdir -p "$corpus"
# New inputs go to the scratch corpus; the saved files in fuzz/seeds stay as they are.
build/fuzz/config_fuzz -max_len=8192 -runs=20000 -print_final_stats=1 "$corpus" fuzz/seeds

echo "== Fuzz the script language on the whole tool"
mkdir -p "$log/corpus-script"
build/fuzz/script_fuzz -max_len=512 -runs=10000 -print_final_stats=1 "$log/corpus-script" fuzz/seeds-script

echo "== Fuzz the reply judging of the link (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)"
replies="$log/replies"
mkdir -p "$replies"
build/fuzz/reply_fuzz -max_len=256 -runs=20000 -print_final_stats=1 "$replies" fuzz/seeds-replies

# One closing line for both test runs (the fuzz runs above stop the script on any finding).
suites=$(( $(cat "$log/plain.txt" "$log/sanitize.txt" | sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' | paste -sd+) ))
echo "suites: ${suites} passed, 0 failed"
