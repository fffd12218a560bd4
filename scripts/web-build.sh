#!/usr/bin/env bash
# Builds the page into BUILD/site (default build-web/site): the engine and
# its binding as WebAssembly through Debian's emscripten (the web preset),
# with the same layer libraries as the native build, and the page's own files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-web}"
jobs="${JOBS:-2}"

# Debian's emscripten runs its JavaScript optimiser on the system's Node.js
# modules (acorn and friends).
NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export NODE_PATH

# The site holds only what this build puts there.
rm -rf "$build/site"
(cd "$root" && cmake --preset web -B "$build" >/dev/null)
cmake --build "$build" -j"$jobs" --target ordwell-web
echo "Page: $build/site/index.html"
