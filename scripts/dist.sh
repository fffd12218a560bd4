#!/usr/bin/env bash
# Packs the built Windows programs for release:
#   dist/ordwell-2.1-win32.zip  (build-win32: the 32-bit program)
#   dist/ordwell-2.1-win64.zip  (build-win64)
# each with ordwell.exe, README.txt and LICENSE.txt (Windows line ends).
# Run scripts/windows-build.sh first (make dist does).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
version=2.1
dist="$root/dist"
mkdir -p "$dist"

license=""
for candidate in LICENSE LICENSE.txt LICENSE.md COPYING; do
  [ -f "$root/$candidate" ] && { license="$root/$candidate"; break; }
done
[ -n "$license" ] || echo "warning: no LICENSE file in the repository; packing without it" >&2

to_crlf() { sed -e 's/\r$//' -e 's/$/\r/' "$1" > "$2"; }

for target in win32 win64; do
  exe="$root/build-$target/shell/ordwell.exe"
  [ -f "$exe" ] || { echo "missing $exe: run scripts/windows-build.sh" >&2; exit 1; }
  stage="$(mktemp -d)"
  trap 'rm -rf "$stage"' EXIT
  cp "$exe" "$stage/ordwell.exe"
  to_crlf "$root/resources/README-windows.txt" "$stage/README.txt"
  [ -n "$license" ] && to_crlf "$license" "$stage/LICENSE.txt"
  archive="$dist/ordwell-$version-$target.zip"
  rm -f "$archive"
  # -X: no Unix extra fields; -D: no directory entries.
  (cd "$stage" && zip -q -X -D "$archive" ./*)
  rm -rf "$stage"
  trap - EXIT
  echo "$archive: $(unzip -Z1 "$archive" | tr '\n' ' ')"
done
