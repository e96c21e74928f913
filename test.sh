#!/usr/bin/env bash
# Builds everything once (Debug, clang, AddressSanitizer and UndefinedBehaviorSanitizer, library
# assertions, warnings as errors) and runs every suite under the sanitizers, then each fuzz target
# for a short time budget from its corpus in fuzz/corpus. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== Build (clang, sanitizers, warnings as errors)"
# A build folder made by another compiler starts afresh.
if [ -f build/test/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' build/test/CMakeCache.txt; then
  rm -rf build/test
fi
CC=clang CXX=clang++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIK_WERROR=ON \
  -DTAVRIK_SANITIZE=ON -DTAVRIK_FUZZ=ON
cmake --build build/test -j "$jobs"

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
echo "== Tests under the sanitizers"
ctest --test-dir build/test --output-on-failure -j "$jobs" | tee "$log/tests.txt"

echo "== Fuzz targets (libFuzzer), ${TAVRIK_FUZZ_SECONDS:=10} s each"
fuzz/run.sh build/test/fuzz "$TAVRIK_FUZZ_SECONDS"

# One closing line (a failing test or a fuzz finding has stopped the script already).
suites=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log/tests.txt")
echo "suites: ${suites} passed, 0 failed"
