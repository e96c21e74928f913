#!/usr/bin/env bash
# Runs each fuzz target for a time budget, starting from its corpus in fuzz/corpus. New inputs go
# to a scratch folder; the corpus in the tree changes only with --merge, which folds them in,
# minimised.
# Usage: fuzz/run.sh BUILD_FUZZ_DIR [SECONDS] [--merge]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
seconds=${2:-10}
merge=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run() {
  local target=$1 corpus=$here/corpus/$2 max_len=$3
  mkdir -p "$scratch/$2"
  echo "-- $target: ${seconds} s from $(ls "$corpus" | wc -l) corpus inputs"
  # A finding stops the run; libFuzzer keeps the input beside the target (crash-..., leak-...).
  if ! "$bin/$target" -max_len="$max_len" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$bin/$target-" "$scratch/$2" "$corpus" >"$scratch/$2.log" 2>&1; then
    tail -n 60 "$scratch/$2.log" >&2
    echo "$target found a fault; the input is in $bin" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$scratch/$2.log" || true
  if [ "$merge" = "--merge" ]; then
    local merged=$scratch/merged-$2
    mkdir -p "$merged"
    "$bin/$target" -max_len="$max_len" -merge=1 "$merged" "$corpus" "$scratch/$2" >/dev/null 2>&1
    rm -f "$corpus"/*
    cp "$merged"/* "$corpus"/
  fi
}

run config_fuzz config 8192
run reply_fuzz replies 256
run script_fuzz script 512
run txdata_fuzz txdata 8192
