#!/usr/bin/env bash
# The front door on a machine that is not Debian (no dpkg-query on PATH):
# `make run` needs cmake and a C++ compiler only, installs nothing, and names
# a missing tool with how to get it; install-deps.sh names each Debian
# package once and installs only on Debian as root.
# Usage: front_door_test.sh SOURCE_DIR
set -uo pipefail
root="${1:?usage: front_door_test.sh SOURCE_DIR}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A PATH holding every program of the current one except the named ones,
# after a folder of stand-ins (fake/) that a case may fill. The real apt-get
# is never reached: its stand-in leaves a mark instead.
path_without() {
  local case_dir="$work/$1"
  shift
  mkdir -p "$case_dir/bin" "$case_dir/fake"
  local dir
  local IFS=:
  for dir in $PATH; do
    [ -d "$dir" ] && ln -s "$dir"/* "$case_dir/bin/" 2>/dev/null
  done
  unset IFS
  local name
  for name in "$@"; do rm -f "$case_dir/bin/$name"; done
  printf '#!/bin/sh\ntouch "%s/apt-get-ran"\n' "$case_dir" >"$case_dir/fake/apt-get"
  chmod +x "$case_dir/fake/apt-get"
  echo "$case_dir/fake:$case_dir/bin"
}

# A stand-in program: its body is a shell script.
fake() {
  local case_dir="$work/$1"
  printf '#!/bin/sh\n%s\n' "$3" >"$case_dir/fake/$2"
  chmod +x "$case_dir/fake/$2"
}

# Runs a command with the given PATH and CXX unset; sets status and err.
run_with_path() {
  local path="$1"
  shift
  err="$(env -u CXX PATH="$path" "$@" 2>&1 >/dev/null)"
  status=$?
}

expect_status() {
  [ "$status" -eq "$1" ] || fail "$2: exit code $status, expected $1; output: $err"
}

expect_text() {
  case "$err" in
    *"$1"*) ;;
    *) fail "$2: '$1' not in: $err" ;;
  esac
}

compilers=(c++ g++ clang++)

# 1. cmake and a compiler, no dpkg-query: nothing to say, nothing installed.
path="$(path_without tools_present dpkg-query)"
run_with_path "$path" bash "$root/scripts/check-tools.sh"
expect_status 0 "tools present"
[ -z "$err" ] || fail "tools present: unexpected output: $err"
run_with_path "$path" bash "$root/scripts/install-deps.sh" native
expect_status 0 "install-deps native without dpkg-query"
run_with_path "$path" bash "$root/scripts/install-deps.sh" tests
expect_status 0 "install-deps tests without dpkg-query"
expect_text "libgtest-dev" "install-deps tests names the libraries it cannot check"
[ ! -e "$work/tools_present/apt-get-ran" ] || fail "apt-get ran on a machine without dpkg-query"

# 2. No cmake: `make run` stops before building, names cmake and the way to
# get it on each system.
path="$(path_without no_cmake dpkg-query cmake)"
run_with_path "$path" make --no-print-directory -C "$root" run BUILD="$work/no_cmake/build"
[ "$status" -ne 0 ] || fail "make run without cmake succeeded"
for text in "cmake 3.25 or newer" "Debian/Ubuntu:" "Fedora:" "Arch:" "macOS (Homebrew):" "Windows (MSYS2):"; do
  expect_text "$text" "make run without cmake"
done
[ ! -e "$work/no_cmake/build" ] || fail "make run without cmake began a build tree"
[ ! -e "$work/no_cmake/apt-get-ran" ] || fail "make run ran apt-get"
run_with_path "$path" bash "$root/scripts/check-tools.sh"
expect_status 1 "check-tools without cmake"
case "$err" in *"C++17 compiler"*) fail "check-tools without cmake also names the compiler" ;; esac

# 3. No compiler.
path="$(path_without no_compiler dpkg-query "${compilers[@]}")"
run_with_path "$path" bash "$root/scripts/check-tools.sh"
expect_status 1 "check-tools without a compiler"
expect_text "a C++17 compiler" "check-tools without a compiler"
case "$err" in *"cmake 3.25"*) fail "check-tools without a compiler also names cmake" ;; esac

# 4. A cmake too old for the presets.
path="$(path_without old_cmake dpkg-query cmake)"
fake old_cmake cmake 'echo "cmake version 3.22.1"'
run_with_path "$path" bash "$root/scripts/check-tools.sh"
expect_status 1 "check-tools with cmake 3.22"
expect_text "found 3.22" "check-tools with cmake 3.22"

# 5. Not Debian, a group's tool missing: named, nothing installed.
path="$(path_without no_wine dpkg-query wine wine64)"
fake no_wine id 'echo 0'
run_with_path "$path" bash "$root/scripts/install-deps.sh" windows
expect_status 1 "install-deps windows without wine"
expect_text "wine (wine)" "install-deps windows without wine"
[ ! -e "$work/no_wine/apt-get-ran" ] || fail "apt-get ran on a machine without dpkg-query"

# 6. Debian with every package missing: each one named once; as root each
# one installed once.
path="$(path_without debian)"
fake debian dpkg-query 'exit 1'
fake debian id 'echo 1000'
run_with_path "$path" bash "$root/scripts/install-deps.sh" native
expect_status 1 "install-deps native, not root"
expect_text "missing Debian packages: cmake make g++ (run as root" "install-deps native, not root"
fake debian id 'echo 0'
fake debian apt-get "echo \"\$*\" >>'$work/debian/apt-get.log'"
run_with_path "$path" bash "$root/scripts/install-deps.sh" tests
expect_status 0 "install-deps tests as root"
grep -qx -- "install -y -qq --no-install-recommends cmake make g++ libgtest-dev libgmock-dev" \
  "$work/debian/apt-get.log" 2>/dev/null ||
  fail "apt-get install arguments: $(cat "$work/debian/apt-get.log" 2>/dev/null)"

if [ "$failures" -ne 0 ]; then
  echo "$failures front-door check(s) failed" >&2
  exit 1
fi
echo "front door: every case passed"
