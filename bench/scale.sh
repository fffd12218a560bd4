#!/usr/bin/env bash
# Times ordwell-cli on generated configs of 1k, 10k and 100k lines (every key
# distinct, and duplicate-heavy: 1,000 distinct keys) and on 20,000 distinct
# keys in one group, next to cp and sort on the same files in the same run.
# Prints the median wall time of several runs, the CPU time and peak memory
# of one run (from /usr/bin/time -v) and the wall-time ratios to cp and sort.
# Usage: bench/scale.sh BUILD_DIR   (a build with -DORDWELL_BENCH=ON)
set -euo pipefail
build="${1:?usage: scale.sh BUILD_DIR}"
cli="$build/cli/ordwell-cli"
gen="$build/bench/ordwell-gen-config"
runs="${SCALE_RUNS:-5}"
for tool in "$cli" "$gen" /usr/bin/time; do
  [ -x "$tool" ] || { echo "scale.sh: $tool not found" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/ordwell-scale-XXXXXX")"
trap 'rm -rf "$work"' EXIT
# A missing options file means the default settings; nothing is saved.
options="$work/no-options.txt"

now_ns() { date +%s%N; }

# Median wall time in milliseconds of $runs runs of the command.
median_ms() {
  local times=() start end
  for ((i = 0; i < runs; i++)); do
    start=$(now_ns)
    "$@" >/dev/null 2>&1
    end=$(now_ns)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "%.2f", a[int((NR + 1) / 2)] / 1000 }'
}

# Peak resident memory in kB and CPU time (user + system) in ms of one run,
# from /usr/bin/time -v. CPU time suffers less than wall time when other
# work shares the machine.
peak_and_cpu() {
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '
    /Maximum resident set size/ { peak = $2 }
    /User time \(seconds\)/ { cpu += $2 }
    /System time \(seconds\)/ { cpu += $2 }
    END { printf "%d %.0f\n", peak, cpu * 1000 }'
}

printf '%-18s %7s %8s %8s %8s %9s %9s %7s %7s %8s %8s\n' \
  case lines "input KB" "cp ms" "sort ms" "cli ms" "cli cpu" "/cp" "/sort" "peak KB" "limit KB"
measure() {
  local name="$1" lines="$2" distinct="$3" shape="$4"
  local in="$work/$name.cfg"
  "$gen" "$lines" "$distinct" "$shape" >"$in"
  local size_kb=$(( $(stat -c %s "$in") / 1024 ))
  local cp_ms sort_ms cli_ms peak cpu
  cp_ms=$(median_ms cp "$in" "$work/copy.cfg")
  sort_ms=$(median_ms env LC_ALL=C sort "$in" -o "$work/sorted.cfg")
  cli_ms=$(median_ms "$cli" -q --options "$options" "$in" "$work/out.cfg")
  "$cli" -q --options "$options" "$in" "$work/out.cfg" || { echo "scale.sh: ordwell-cli failed on $name" >&2; exit 1; }
  read -r peak cpu < <(peak_and_cpu "$cli" -q --options "$options" "$in" "$work/out.cfg")
  # Memory target: three times the input plus 10 MB.
  local limit=$(( 3 * size_kb + 10240 ))
  awk -v n="$name" -v l="$lines" -v s="$size_kb" -v c="$cp_ms" -v o="$sort_ms" -v x="$cli_ms" \
      -v u="$cpu" -v p="$peak" -v m="$limit" 'BEGIN {
        printf "%-18s %7d %8d %8.2f %8.2f %9.2f %9d %7.1f %7.2f %8d %8d%s\n", n, l, s, c, o, x, u,
               (c > 0 ? x / c : 0), (o > 0 ? x / o : 0), p, m, (p > m ? "  OVER" : "") }'
}

measure distinct-1k 1000 1000 mixed
measure distinct-10k 10000 10000 mixed
measure distinct-100k 100000 100000 mixed
measure dup-1k-keys-10k 10000 1000 mixed
measure dup-1k-keys-100k 100000 1000 mixed
runs=1 measure one-group-20k 20000 20000 onegroup
