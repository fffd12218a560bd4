#!/usr/bin/env bash
# Times ordwell-cli on generated configs (every key distinct, duplicate-heavy,
# large single groups: numbered names, names with two numbers, names that
# compare in cycles, and 2,000,000 seta lines) and on one real config, next to
# cp and sort on the same files in the same run. Prints the median wall time
# of several runs, the CPU time and peak memory of one run (from
# /usr/bin/time -v), the wall-time ratios to cp and sort, and the goal of the
# case with whether this run met it. Then the corpus of real configs 20 times
# over (740 files) converted by one ordwell-cli process, next to cat of the
# same files.
# Usage: bench/scale.sh BUILD_DIR [all|generated|corpus]
#        (BUILD_DIR: a build with -DORDWELL_BENCH=ON; corpus needs only the CLI)
set -euo pipefail
build="${1:?usage: scale.sh BUILD_DIR [all|generated|corpus]}"
part="${2:-all}"
cli="$build/cli/ordwell-cli"
gen="$build/bench/ordwell-gen-config"
runs="${SCALE_RUNS:-5}"
tools=("$cli" /usr/bin/time)
[ "$part" = corpus ] || tools+=("$gen")
for tool in "${tools[@]}"; do
  [ -x "$tool" ] || { echo "scale.sh: $tool not found" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/ordwell-scale-XXXXXX")"
trap 'rm -rf "$work"' EXIT
# An empty options file means the default settings, whatever options file
# the build or the user has (a named one must exist); nothing is saved.
options=/dev/null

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

# $1 name, $2 the input file, $3 lines, $4 goal: "sort RATIO" or "cp RATIO"
# (the wall time at most RATIO times that tool's) or "" for none.
measure_file() {
  local name="$1" in="$2" lines="$3" goal="$4"
  local size_kb=$(( $(stat -c %s "$in") / 1024 ))
  local cp_ms sort_ms cli_ms peak cpu
  cp_ms=$(median_ms cp "$in" "$work/copy.cfg")
  sort_ms=$(median_ms env LC_ALL=C sort "$in" -o "$work/sorted.cfg")
  cli_ms=$(median_ms "$cli" -q --options "$options" "$in" -o "$work/out.cfg")
  "$cli" -q --options "$options" "$in" -o "$work/out.cfg" || { echo "scale.sh: ordwell-cli failed on $name" >&2; exit 1; }
  read -r peak cpu < <(peak_and_cpu "$cli" -q --options "$options" "$in" -o "$work/out.cfg")
  # Memory target: three times the input plus 10 MB.
  local limit=$(( 3 * size_kb + 10240 ))
  awk -v n="$name" -v l="$lines" -v s="$size_kb" -v c="$cp_ms" -v o="$sort_ms" -v x="$cli_ms" \
      -v u="$cpu" -v p="$peak" -v m="$limit" -v g="$goal" 'BEGIN {
        split(g, goal, " ")
        verdict = ""
        if (goal[1] != "") {
          base = (goal[1] == "sort" ? o : c)
          verdict = sprintf("<=%s x %s: %s", goal[2], goal[1], (base > 0 && x <= goal[2] * base) ? "met" : "NOT MET")
        }
        printf "%-22s %8d %8d %8.2f %8.2f %9.2f %9d %7.1f %7.2f %8d %8d%s  %s\n", n, l, s, c, o, x, u,
               (c > 0 ? x / c : 0), (o > 0 ? x / o : 0), p, m, (p > m ? " OVER" : "     "), verdict }'
}

measure() {
  local name="$1" lines="$2" distinct="$3" shape="$4" goal="${5:-}"
  local in="$work/$name.cfg"
  "$gen" "$lines" "$distinct" "$shape" >"$in"
  measure_file "$name" "$in" "$lines" "$goal"
  rm -f "$in" "$work/copy.cfg" "$work/sorted.cfg" "$work/out.cfg"
}

if [ "$part" != corpus ]; then
  printf '%-22s %8s %8s %8s %8s %9s %9s %7s %7s %8s %8s       %s\n' \
    case lines "input KB" "cp ms" "sort ms" "cli ms" "cli cpu" "/cp" "/sort" "peak KB" "limit KB" goal
  measure distinct-1k 1000 1000 mixed
  measure distinct-10k 10000 10000 mixed
  measure distinct-100k 100000 100000 mixed
  measure dup-1k-keys-10k 10000 1000 mixed
  measure dup-1k-keys-100k 100000 1000 mixed "sort 0.5"
  runs=1 measure one-group-20k 20000 20000 onegroup
  runs=3 measure numbered-80k 80000 80000 numbered "sort 5"
  runs=3 measure two-numbers-80k 80000 80000 letters-and-numbers "sort 5"
  # Names that compare in cycles: the replayed exchange sort.
  runs=3 measure cycles-80k 80000 80000 cycles
  runs=1 measure seta-2m 2000000 2000000 seta "sort 10"
  source "$(dirname "$0")/../scripts/corpus-dir.sh"
  ORDWELL_CORPUS_DIR="${ORDWELL_CORPUS_DIR:-$(corpus_dir "$build")}"
  real="$ORDWELL_CORPUS_DIR/14-ql-repconfig.cfg"
  if [ -f "$real" ]; then
    measure_file corpus-14 "$real" "$(wc -l <"$real")" "cp 1.5"
  else
    echo "corpus-14: $real not found, skipped (set ORDWELL_CORPUS_DIR)"
  fi
fi
[ "$part" = generated ] && exit 0

# The corpus of real configs, copied 20 times over, converted by one
# ordwell-cli process (each output beside its input, as `ordwell-cli *.cfg`
# does), next to cat of the same files into one file. Outputs are removed
# before each run, so every run writes new files. Runs alternate between
# the two, so both see the same load.
source "$(dirname "$0")/../scripts/corpus-dir.sh"
ORDWELL_CORPUS_DIR="${ORDWELL_CORPUS_DIR:-$(corpus_dir "$build")}"
copies="${SCALE_COPIES:-20}"
mapfile -t corpus < <(find "$ORDWELL_CORPUS_DIR" -maxdepth 1 -name '*.cfg' 2>/dev/null | sort)
if [ ${#corpus[@]} -eq 0 ]; then
  echo "corpus: no configs in $ORDWELL_CORPUS_DIR, skipped (set ORDWELL_CORPUS_DIR)"
  exit 0
fi

now_us() { echo $(( $(date +%s%N) / 1000 )); }
median_of() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] / 1000 }'; }
# CPU time (user + system) in ms of one run of the command.
cpu_ms() { /usr/bin/time -f '%U %S' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.0f", ($1 + $2) * 1000 }'; }

# $1: the folder to fill and convert in (its file system is what is measured).
measure_corpus() {
  local where="$1/corpus" label="$2" files cat_times=() cli_times=() start
  mkdir -p "$where"
  for ((copy = 1; copy <= copies; copy++)); do
    for f in "${corpus[@]}"; do cp "$f" "$where/$(printf 'r%02d' "$copy")-$(basename "$f")"; done
  done
  mapfile -t files < <(find "$where" -maxdepth 1 -name 'r*.cfg' | sort)
  local size_kb=$(( $(cat "${files[@]}" | wc -c) / 1024 ))
  for ((i = 0; i < runs; i++)); do
    rm -f "$where"/a_*
    start=$(now_us); cat "${files[@]}" >"$where/cat.out"; cat_times+=($(( $(now_us) - start )))
    start=$(now_us)
    "$cli" -q --options "$options" "${files[@]}" || { echo "scale.sh: ordwell-cli failed on the corpus" >&2; exit 1; }
    cli_times+=($(( $(now_us) - start )))
  done
  [ "$(find "$where" -maxdepth 1 -name 'a_*' | wc -l)" -eq ${#files[@]} ] || { echo "scale.sh: outputs missing" >&2; exit 1; }
  rm -f "$where"/a_*
  local cat_cpu cli_cpu
  cat_cpu=$(cpu_ms sh -c 'out="$1"; shift; cat "$@" >"$out"' sh "$where/cat.out" "${files[@]}")
  cli_cpu=$(cpu_ms "$cli" -q --options "$options" "${files[@]}")
  awk -v l="$label" -v n=${#files[@]} -v s="$size_kb" -v c="$(median_of "${cat_times[@]}")" \
      -v x="$(median_of "${cli_times[@]}")" -v cc="$cat_cpu" -v xc="$cli_cpu" 'BEGIN {
        printf "%-18s %6d %8d %9.1f %9.1f %7.1f %8d %8d  <=3 x cat: %s\n", l, n, s, c, x, (c > 0 ? x / c : 0), cc, xc,
               (c > 0 && x <= 3 * c) ? "met" : "NOT MET" }'
  rm -rf "$where"
}

echo
printf '%-18s %6s %8s %9s %9s %7s %8s %8s  %s\n' corpus files "input KB" "cat ms" "cli ms" "/cat" "cat cpu" "cli cpu" goal
measure_corpus "$work" "$(df --output=fstype "$work" | tail -1 | tr -d ' ') (TMPDIR)"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  shm="$(mktemp -d /dev/shm/ordwell-scale-XXXXXX)"
  trap 'rm -rf "$work" "$shm"' EXIT
  measure_corpus "$shm" "tmpfs (/dev/shm)"
fi
