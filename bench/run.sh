#!/bin/sh
# Builds the benchmarks in Release (build-bench/, or $SCOUR_BENCH_BUILD) and runs them: each
# benchmark is repeated five times and its median printed, then the figures beside their targets.
# Extra arguments go to the benchmark program (for instance --benchmark_filter=HecRas).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SCOUR_BENCH_BUILD:-$root/build-bench}
log=$build/bench-build.log
mkdir -p "$build"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSCOUR_BENCH=ON -DSCOUR_TESTS=OFF &&
       cmake --build "$build" -j"${JOBS:-4}" --target scour_bench; } >"$log" 2>&1; then
    cat "$log"
    echo "bench/run.sh: the build failed" >&2
    exit 1
fi
echo "Machine: $(nproc) processors,$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2)"
exec "$build/bench/scour_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
