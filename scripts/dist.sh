#!/usr/bin/env bash
# Packs the built Windows programs for release:
#   dist/ordwell-VERSION-win32.zip  (build-win32: the 32-bit programs)
#   dist/ordwell-VERSION-win64.zip  (build-win64)
# each with ordwell.exe, ordwell-cli.exe, README.txt and LICENSE.txt
# (Windows line ends). VERSION and README.txt come from the build trees
# (the project version, configured into the Windows README).
# Run scripts/windows-build.sh first (make dist does).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The version the programs were built with.
built_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt" 2>/dev/null
}
dist="$root/dist"
mkdir -p "$dist"

license=""
for candidate in LICENSE LICENSE.txt LICENSE.md COPYING; do
  [ -f "$root/$candidate" ] && { license="$root/$candidate"; break; }
done
[ -n "$license" ] || echo "warning: no LICENSE file in the repository; packing without it" >&2

to_crlf() { sed -e 's/\r$//' -e 's/$/\r/' "$1" > "$2"; }

for target in win32 win64; do
  build="$root/build-$target"
  exe="$build/shell/ordwell.exe"
  cli="$build/cli/ordwell-cli.exe"
  readme="$build/README-windows.txt"
  version="$(built_version "$build")"
  [ -n "$version" ] || { echo "no project version in $build: run scripts/windows-build.sh" >&2; exit 1; }
  for built in "$exe" "$cli" "$readme"; do
    [ -f "$built" ] || { echo "missing $built: run scripts/windows-build.sh" >&2; exit 1; }
  done
  stage="$(mktemp -d)"
  trap 'rm -rf "$stage"' EXIT
  cp "$exe" "$stage/ordwell.exe"
  cp "$cli" "$stage/ordwell-cli.exe"
  to_crlf "$readme" "$stage/README.txt"
  [ -n "$license" ] && to_crlf "$license" "$stage/LICENSE.txt"
  archive="$dist/ordwell-$version-$target.zip"
  rm -f "$archive"
  # -X: no Unix extra fields; -D: no directory entries.
  (cd "$stage" && zip -q -X -D "$archive" ./*)
  rm -rf "$stage"
  trap - EXIT
  echo "$archive: $(unzip -Z1 "$archive" | tr '\n' ' ')"
done
