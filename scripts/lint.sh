#!/usr/bin/env bash
# clang-format (.clang-format) and clang-tidy (.clang-tidy) on the lines a
# change touches, so that code nobody touched never fails a check.
#
# "Changed" is the difference between the working tree and a base commit:
#   - LINT_BASE when set (any commit, e.g. LINT_BASE=origin/main);
#   - otherwise the merge base with the branch's upstream, when it has one:
#     everything the branch adds, committed or not;
#   - otherwise the last commit (HEAD): what is not committed yet.
# A fresh clone has no change against any of these, so it always passes.
# clang-tidy reads each changed .cc the native build compiles (it needs
# build/compile_commands.json) and reports only on changed lines, those of
# changed headers included.
# Usage: scripts/lint.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LINT_BUILD:-$root/build}"
jobs="${JOBS:-2}"
cd "$root"

if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "lint: not a git checkout, nothing to compare with; skipped"
  exit 0
fi
if [ -n "${LINT_BASE:-}" ]; then
  base="$(git rev-parse --verify "${LINT_BASE}^{commit}")"
elif upstream="$(git rev-parse --verify -q '@{upstream}' 2>/dev/null)"; then
  base="$(git merge-base HEAD "$upstream")"
else
  base="$(git rev-parse HEAD)"
fi
short="$(git rev-parse --short "$base")"

mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- '*.cc' '*.h')
if [ ${#files[@]} -eq 0 ]; then
  echo "lint: no C++ file changed since $short"
  exit 0
fi
echo "lint: ${#files[@]} C++ file(s) changed since $short"
failed=0

# Formatting of the changed lines only.
format_out="$(git clang-format --diff --extensions cc,h "$base" -- "${files[@]}")"
case "$format_out" in
  "" | "no modified files to format"* | "clang-format did not modify any files"*) ;;
  *)
    echo "$format_out"
    echo "lint: the changed lines above are not formatted; 'git clang-format $short' fixes them" >&2
    failed=1
    ;;
esac

# clang-tidy: the changed lines of every changed file, as one filter.
line_filter="$(git diff -U0 "$base" -- "${files[@]}" | awk '
  /^\+\+\+ b\// { file = substr($0, 7); next }
  /^@@/ {
    split($3, range, ",")
    start = substr(range[1], 2) + 0
    count = (2 in range) ? range[2] + 0 : 1
    if (count == 0) next
    entry = "[" start "," start + count - 1 "]"
    lines[file] = (file in lines) ? lines[file] "," entry : entry
  }
  END {
    out = ""
    for (f in lines) out = out (out == "" ? "" : ",") "{\"name\":\"" f "\",\"lines\":[" lines[f] "]}"
    print "[" out "]"
  }')"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: $build/compile_commands.json missing; run 'cmake --preset native' first" >&2
  exit 1
fi
sources=()
for f in "${files[@]}"; do
  case "$f" in *.cc) grep -q "\"file\": \"$root/$f\"" "$build/compile_commands.json" && sources+=("$f") ;; esac
done
if [ ${#sources[@]} -ne 0 ] && [ "$line_filter" != "[]" ]; then
  printf '%s\n' "${sources[@]}" |
    xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --line-filter="$line_filter" || failed=1
fi

if [ "$failed" -ne 0 ]; then
  echo "lint: problems in the lines changed since $short" >&2
  exit 1
fi
echo "lint: the changed lines are clean"
