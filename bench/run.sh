#!/usr/bin/env bash
# Builds the benchmarks in Release and prints one line per figure, the median of several runs:
#   figure NAME VALUE UNIT target OP LIMIT pass|FAIL (min X max Y)
# Every benchmark program prints its own "figure ..." lines; this script only runs and aggregates.
# BENCH_RUNS sets the number of runs (5); the programs' full output goes to build/release/bench-output.txt.
set -u
cd "$(dirname "$0")/.."
RUNS=${BENCH_RUNS:-5}
BUILD=build/release

mkdir -p "$BUILD"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIK_BUILD_BENCH=ON -DTAVRIK_BUILD_TESTS=OFF \
    >"$BUILD/configure.log" 2>&1 || { echo "configure failed, see $BUILD/configure.log" >&2; exit 1; }
cmake --build "$BUILD" -j 2 >"$BUILD/build.log" 2>&1 || { echo "build failed, see $BUILD/build.log" >&2; exit 1; }

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
output="$BUILD/bench-output.txt"
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
: >"$output"

# Figures that must appear, with their unit and target, for a program that is missing or failed.
expected="loadall_window_over_wire x <= 1.05
loadall_window_over_client x <= 1.02
loadall_window_trace_over_wire x <= 1.05
loadall_headless_over_wire x <= 1.05
log_append_10k_ms ms < 0.1
startup_window_over_bare x <= 1.5
peak_memory_over_bare x <= 1.3
updatereg_window_ms ms < 2
open_config_window_ms ms < 10
silent_wait_cpu_ms ms < 1
receive_poll_cpu_share x < 0.05
receive_poll_window_cpu_share x < 0.05
initrf_over_waits_and_wire x <= 1.05
initrf_cpu_share x < 0.1"

for program in bench_loadall_window bench_loadall bench_logappend bench_startup bench_window_actions \
               bench_updatereg bench_configopen bench_link bench_receive_poll \
               bench_receive_poll_window bench_initrf; do
    exe="$BUILD/bench/$program"
    if [ ! -x "$exe" ]; then
        echo "== $program: not built" >>"$output"
        continue
    fi
    for run in $(seq "$RUNS"); do
        echo "== $program run $run" >>"$output"
        "$exe" >>"$output" 2>&1 || echo "== $program run $run exited with $?" >>"$output"
    done
done
grep '^figure ' "$output" >"$figures"
echo "# median of $RUNS runs of each program; details in $output"

# Median (the lower of the two middle values for an even count), min and max per figure, in the order
# the figures first appear; the target of the figure's last line decides pass or FAIL.
awk -v expected="$expected" '
function pass(v, op, limit) {
    if (op == "<") return v < limit
    if (op == "<=") return v <= limit
    if (op == ">=") return v >= limit
    return v > limit
}
function sortValues(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
}
{
    name = $2
    if (!(name in count)) { order[++names] = name; count[name] = 0 }
    unit[name] = $4; op[name] = $6; limit[name] = $7
    if ($3 == "n/a") next
    values[name, ++count[name]] = $3 + 0
}
END {
    split(expected, lines, "\n")
    for (i = 1; i in lines; i++) {
        split(lines[i], f, " ")
        if (!(f[1] in count)) { order[++names] = f[1]; count[f[1]] = 0; unit[f[1]] = f[2]; op[f[1]] = f[3]; limit[f[1]] = f[4] }
    }
    for (k = 1; k <= names; k++) {
        name = order[k]; n = count[name]
        if (n == 0) {
            printf "figure %s n/a %s target %s %s FAIL\n", name, unit[name], op[name], limit[name]
            continue
        }
        delete a
        for (i = 1; i <= n; i++) a[i] = values[name, i]
        sortValues(a, n)
        median = a[int((n + 1) / 2)]
        verdict = pass(median, op[name], limit[name] + 0) ? "pass" : "FAIL"
        printf "figure %s %.4f %s target %s %s %s (min %.4f max %.4f)\n", name, median, unit[name], \
               op[name], limit[name], verdict, a[1], a[n]
    }
}' "$figures"
