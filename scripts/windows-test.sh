#!/usr/bin/env bash
# Tests of the Windows programs: the native tests of the shell's rules, then
# the 64-bit tree's tests under CTest (the win64 preset): the GUI suite,
# which drives ordwell.exe under Wine on a private X server (see
# tests/gui/gui_session.sh), and the checks of ordwell-cli.exe, which CTest
# starts through Wine (CMAKE_CROSSCOMPILING_EMULATOR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-2}"
# The same native tree as `make test`, so nothing is compiled twice.
native="$root/build"
cd "$root"

# Native: the shell's rules, and ordwell-cli, whose outputs the GUI cases
# compare against.
[ -f "$native/CMakeCache.txt" ] || cmake --preset native >/dev/null
cmake --build "$native" -j"$jobs" --target shell_tests ordwell-cli
"$native/tests/shell/shell_tests" --gtest_brief=1

# Windows: the programs and the drivers, then their tests.
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j"$jobs"
start=$(date +%s)
status=0
# A case that fails runs once more: under Wine on a private X server a
# window message now and then arrives late. A fault fails both runs, and
# the log shows the first failure either way.
ctest --preset win64 --repeat until-pass:2 "$@" || status=$?
echo "Windows tests under Wine: $(( $(date +%s) - start )) s"
exit $status
