#!/usr/bin/env bash
# Tests of the Windows programs: the native tests of the shell's rules, then
# the GUI suite, which drives the 64-bit ordwell.exe under Wine on a private
# X server (see tests/gui/gui_session.sh), then ordwell-cli.exe under Wine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-2}"
# The same native build as `make test` (Makefile BUILD), so nothing is
# compiled twice.
native="${NATIVE_BUILD:-$root/build}"

# Native: the shell's rules, and ordwell-cli, whose outputs the GUI cases
# compare against.
cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$native" -j"$jobs" --target shell_tests ordwell-cli
"$native/tests/shell/shell_tests" --gtest_brief=1

# Windows: the program and the driver.
cmake -S "$root" -B "$root/build-win64" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake" \
  -DORDWELL_NATIVE_CLI="$native/cli/ordwell-cli" >/dev/null
cmake --build "$root/build-win64" -j"$jobs"

start=$(date +%s)
status=0
(cd "$root/build-win64/tests/gui" && ctest --output-on-failure "$@") || status=$?
echo "GUI suite: $(( $(date +%s) - start )) s"

# The command-line program, in the prefix that the GUI suite booted (it is
# left in place when the suite ends), so no second wineboot is needed.
cli_test="$root/tests/cli/windows_cli_test.sh"
if [ -f "$cli_test" ]; then
  start=$(date +%s)
  prefix="$root/build-win64/tests/gui/session/prefix"
  cli_status=0
  if [ -d "$prefix" ]; then
    WINEPREFIX="$prefix" bash "$cli_test" "$root/build-win64/cli/ordwell-cli.exe" || cli_status=$?
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  else
    bash "$cli_test" "$root/build-win64/cli/ordwell-cli.exe" || cli_status=$?
  fi
  echo "ordwell-cli.exe under Wine: $(( $(date +%s) - start )) s"
  [ $cli_status -eq 0 ] || status=$cli_status
fi
exit $status
