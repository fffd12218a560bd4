#!/usr/bin/env bash
# Cross-builds ordwell.exe and ordwell-cli.exe twice (the win32 and win64
# presets): 32-bit (build-win32, the shipped programs) and 64-bit
# (build-win64, the ones that run under Wine here, with their test drivers),
# then checks that each exe needs only DLLs that every Windows has.
# Usage: windows-build.sh [win32|win64]...   (default: both)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-2}"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(win32 win64)

# DLLs that ship with Windows itself; anything else would have to be shipped.
system_dlls='^(kernel32|user32|gdi32|comdlg32|shell32|advapi32|msvcrt|comctl32|ole32|ws2_32|api-ms-win-crt-[a-z0-9-]+|ucrtbase)\.dll$'

check_imports() {
  local exe="$1" objdump="$2" bad=0
  [ -f "$exe" ] || { echo "missing: $exe" >&2; return 1; }
  while read -r dll; do
    if ! echo "$dll" | tr 'A-Z' 'a-z' | grep -Eq "$system_dlls"; then
      echo "$exe imports a non-system DLL: $dll" >&2
      bad=1
    fi
  done < <("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
  [ $bad -eq 0 ] && echo "$exe: imports only system DLLs ($("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '\n' ' '))"
  return $bad
}

for target in "${targets[@]}"; do
  case "$target" in
    win32) arch=i686 ;;
    win64) arch=x86_64 ;;
    *) echo "unknown target: $target" >&2; exit 2 ;;
  esac
  build="$root/build-$target"
  (cd "$root" && cmake --preset "$target" >/dev/null)
  cmake --build "$build" -j"$jobs"
  check_imports "$build/shell/ordwell.exe" "$arch-w64-mingw32-objdump"
  check_imports "$build/cli/ordwell-cli.exe" "$arch-w64-mingw32-objdump"
done
