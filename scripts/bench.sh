#!/usr/bin/env bash
# Builds the benchmarks (Release, build-bench) and runs them: the Google
# Benchmark timings of the engine, then bench/scale.sh (ordwell-cli against
# cp and sort on generated configs). Timings are only meaningful on an
# otherwise idle machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD:-$root/build-bench}"
jobs="${JOBS:-2}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORDWELL_BENCH=ON >/dev/null
cmake --build "$build" -j"$jobs" --target ordwell_bench ordwell-gen-config ordwell-cli >/dev/null

echo "== engine (Google Benchmark)"
"$build/bench/ordwell_bench" ${BENCH_FILTER:+--benchmark_filter="$BENCH_FILTER"}
echo
echo "== ordwell-cli against cp and sort"
bash "$root/bench/scale.sh" "$build"
