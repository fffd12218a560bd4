#!/usr/bin/env bash
# The browser tests: the built page (BUILD/site) in Debian's chromium,
# driven by playwright-core, against ordwell-cli of the native preset's tree
# (build/, the one `make run` and `make test` use) for the reference bytes. The accessibility check's
# summary (axe-core, violations by impact) lands in BUILD/axe.txt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-web}"
native="$root/build"
jobs="${JOBS:-2}"

bash "$root/scripts/web-node.sh"

# The native tree as `make run` leaves it: configured once (without the
# tests, unless `make test` has turned them on), then the CLI alone.
if [ ! -f "$native/CMakeCache.txt" ]; then
  (cd "$root" && cmake --preset native -DBUILD_TESTING=OFF >/dev/null)
fi
(cd "$root" && cmake --build --preset cli -j"$jobs" >/dev/null)
# shellcheck source=scripts/corpus-dir.sh
source "$root/scripts/corpus-dir.sh"
ORDWELL_CORPUS_DIR="$(corpus_dir "$native")"
export ORDWELL_CORPUS_DIR

export ORDWELL_SITE="$build/site"
export ORDWELL_CLI="$native/cli/ordwell-cli"
export ORDWELL_WEB_REPORT="$build/performance.txt"
export ORDWELL_WEB_AXE_REPORT="$build/axe.txt"
export CHROMIUM="${CHROMIUM:-/usr/bin/chromium}"
# One file at a time: the timings must not share the two cores with
# another browser (older Node.js has no such switch and runs them in turn).
concurrency=()
node --help | grep -- --test-concurrency >/dev/null && concurrency=(--test-concurrency=1)
cd "$root/tests/web"
node --test "${concurrency[@]}" ./*.test.mjs
