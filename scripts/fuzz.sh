#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, ASan + UBSan, the
# same layer libraries as every other build) in build-fuzz and runs
# each for the given number of seconds. Fails on any crash, leak, sanitizer
# report, broken invariant or timeout, and prints the input that did it.
# Usage: scripts/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${FUZZ_BUILD:-$root/build-fuzz}"
jobs="${JOBS:-2}"

(cd "$root" && cmake --preset fuzz -B "$build" >/dev/null)
cmake --build "$build" -j"$jobs" --target fuzzers >/dev/null
# The targets are listed once, in fuzz/CMakeLists.txt.
mapfile -t targets <"$build/fuzz/targets.txt"

# Seeds are read in place; only the working corpus under build-fuzz grows.
. "$root/scripts/corpus-dir.sh"
shared_corpus="$(corpus_dir "$build")"
seeds_for() {
  case "$1" in
    scanner) echo "$root/fuzz/seeds/scanner $root/fuzz/seeds/convert" ;;
    convert_*)
      local dirs="$root/fuzz/seeds/convert $root/examples"
      if [ -d "$shared_corpus" ]; then
        dirs="$dirs $shared_corpus"
      else
        echo "note: $shared_corpus not found; fuzzing $1 from the bundled seeds only" >&2
      fi
      echo "$dirs" ;;
    *) echo "$root/fuzz/seeds/$1" ;;
  esac
}

mkdir -p "$build/artifacts"
failed=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  log="$build/fuzz_$t.log"
  echo "fuzz_$t: ${seconds}s"
  # shellcheck disable=SC2046
  if "$build/fuzz/fuzz_$t" "$corpus" $(seeds_for "$t") \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$t-" >"$log" 2>&1; then
    { grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|Done)' "$log" || true; } | tr '\n' ' '
    echo
  else
    echo "fuzz_$t FAILED; log: $log" >&2
    grep -E -A20 'ERROR|invariant broken|runtime error|Test unit written|timeout' "$log" | head -60 >&2 || tail -40 "$log" >&2
    failed+=("$t")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
echo "fuzzing: ${#targets[@]} targets clean"
