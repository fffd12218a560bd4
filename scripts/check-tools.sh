#!/usr/bin/env bash
# The front door's only requirement: cmake (new enough for the presets) and
# a C++ compiler. Installs nothing; when a tool is missing it says which and
# how to get it on the common systems, and exits 1.
# Usage: check-tools.sh
set -euo pipefail

# CMakePresets.json (version 6) and the top CMakeLists.txt need this.
readonly cmake_major=3
readonly cmake_minor=25

missing=()

if ! command -v cmake >/dev/null 2>&1; then
  missing+=("cmake ${cmake_major}.${cmake_minor} or newer")
else
  version="$(cmake --version 2>/dev/null | sed -n 's/^cmake version \([0-9][0-9]*\)\.\([0-9][0-9]*\).*/\1 \2/p' | head -n 1)"
  read -r major minor <<<"${version:-0 0}"
  if [ "$major" -lt "$cmake_major" ] || { [ "$major" -eq "$cmake_major" ] && [ "$minor" -lt "$cmake_minor" ]; }; then
    missing+=("cmake ${cmake_major}.${cmake_minor} or newer (found ${major}.${minor})")
  fi
fi

# CMake takes $CXX when set, otherwise the first of these it finds.
compiler_found=false
for cxx in ${CXX:-} c++ g++ clang++; do
  if command -v "$cxx" >/dev/null 2>&1; then
    compiler_found=true
    break
  fi
done
$compiler_found || missing+=("a C++17 compiler (g++ or clang++)")

[ ${#missing[@]} -eq 0 ] && exit 0

{
  echo "make run needs tools that are not on this machine:"
  for tool in "${missing[@]}"; do echo "  - $tool"; done
  cat <<'EOF'
Install them with your system's packages, then run make run again:
  Debian/Ubuntu:      sudo apt-get install cmake g++ make
  Fedora:             sudo dnf install cmake gcc-c++ make
  Arch:               sudo pacman -S cmake gcc make
  macOS (Homebrew):   xcode-select --install && brew install cmake
  Windows (MSYS2):    pacman -S make mingw-w64-ucrt-x86_64-cmake mingw-w64-ucrt-x86_64-gcc
A system's cmake older than 3.25 can be replaced by one from
https://cmake.org/download/ or by `pip install cmake`.
EOF
} >&2
exit 1
