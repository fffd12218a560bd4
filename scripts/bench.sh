#!/usr/bin/env bash
# Builds the benchmarks (Release, build-bench) and runs them: the Google
# Benchmark timings of the engine, then bench/scale.sh (ordwell-cli against
# cp and sort on generated configs). Timings are only meaningful on an
# otherwise idle machine; BENCH_CALLGRIND=1 adds instruction counts of the
# in-memory conversion (valgrind), which do not depend on the load.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BENCH_BUILD:-$root/build-bench}"
jobs="${JOBS:-2}"

(cd "$root" && cmake --preset bench -B "$build" >/dev/null)
cmake --build "$build" -j"$jobs" --target ordwell_bench ordwell-gen-config ordwell-convert-once ordwell-cli >/dev/null

echo "== engine (Google Benchmark)"
"$build/bench/ordwell_bench" ${BENCH_FILTER:+--benchmark_filter="$BENCH_FILTER"}
echo

if [ "${BENCH_CALLGRIND:-0}" = 1 ]; then
  # Optional, so not in scripts/packages/bench.txt (make check installs those).
  command -v valgrind >/dev/null || { echo "BENCH_CALLGRIND=1 needs valgrind (apt-get install valgrind)" >&2; exit 1; }
  echo "== instructions of one in-memory conversion (callgrind)"
  generated="$(mktemp "${TMPDIR:-/tmp}/ordwell-bench-XXXXXX.cfg")"
  trap 'rm -f "$generated"' EXIT
  "$build/bench/ordwell-gen-config" 100000 1000 >"$generated"
  for input in "$root/examples/q3config.cfg" "$generated"; do
    count=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*convert_once*' \
              "$build/bench/ordwell-convert-once" "$input" 2>&1 | sed -n 's/.*Collected : //p')
    case "$input" in
      "$generated") label="100,000 lines, 1,000 distinct keys" ;;
      *) label="$(basename "$input")" ;;
    esac
    echo "$label: $count instructions"
  done
  echo
fi

echo "== ordwell-cli against cp and sort"
bash "$root/bench/scale.sh" "$build"
