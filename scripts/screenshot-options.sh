#!/bin/bash
# Takes docs/options-dialog.png: runs ordwell.exe in a Wine virtual desktop
# under Xvfb, presses its Options button from a small helper program and
# photographs the Options dialog.
#
#   scripts/screenshot-options.sh [path/to/ordwell.exe] [output.png]
#
# Needs mingw-w64, wine64, xvfb and imagemagick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath -m "${1:-$root/build-win64/shell/ordwell.exe}")
out=$(realpath -m "${2:-$root/docs/options-dialog.png}")
# Room around the dialog in the picture, in pixels (none: the main window
# behind it would show at the edges).
margin=0

[ -f "$exe" ] || { echo "no program at $exe" >&2; exit 1; }
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
xvfb_pid=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The helper: starts ordwell.exe from its own directory with the command
# line that Windows gives a started program (the quoted path), waits for the
# main window, clicks Options (posted, since the click opens a modal dialog)
# and writes the dialog's screen rectangle.
cat > "$work/press_options.cc" <<'CC'
#include <windows.h>
#include <cstdio>
#include <cstring>
static HWND wait_for(const char* caption) {
  for (int i = 0; i < 200; ++i) {  // at most 20 s
    if (HWND w = FindWindowA(nullptr, caption)) return w;
    Sleep(100);
  }
  return nullptr;
}
int main() {
  char dir[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, dir, MAX_PATH);
  while (n > 0 && dir[n - 1] != '\\') --n;
  dir[n] = '\0';
  char command[2 * MAX_PATH];
  std::snprintf(command, sizeof command, "\"%sordwell.exe\"", dir);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr,
                      dir, &si, &pi)) {
    return 1;
  }
  HWND main_window = wait_for("Ordwell 2.1");
  if (!main_window) return 2;
  PostMessageA(GetDlgItem(main_window, 1006), BM_CLICK, 0, 0);
  HWND options = wait_for("Options");
  if (!options) return 3;
  Sleep(1500);  // let it paint
  RECT r;
  GetWindowRect(options, &r);
  FILE* f = std::fopen("rect.txt", "w");
  if (!f) return 4;
  std::fprintf(f, "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left,
               r.bottom - r.top);
  std::fclose(f);
  return 0;
}
CC
x86_64-w64-mingw32-g++ -O1 -static -o "$work/press_options.exe" \
  "$work/press_options.cc"

# A display number nobody else uses.
display=70
while [ -e /tmp/.X11-unix/X$display ] || [ -e /tmp/.X$display-lock ]; do
  display=$((display + 1))
done
Xvfb :$display -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=:$display

wine wineboot -i >/dev/null 2>&1
wineserver -w
# Every program of this prefix runs inside one virtual desktop, which gives
# the windows their frames and lets the helper find the program's windows.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 640x480 /f >/dev/null 2>&1
wineserver -w

cp "$exe" "$work/ordwell.exe"
cd "$work"
wine press_options.exe >/dev/null 2>&1 &
for _ in $(seq 300); do [ -s rect.txt ] && break; sleep 0.2; done
[ -s rect.txt ] || { echo "the Options dialog did not appear" >&2; exit 1; }
read -r x y w h < <(tr -d "\r" < rect.txt)
import -window root -crop "$((w + 2 * margin))x$((h + 2 * margin))+$((x - margin))+$((y - margin))" +repage "$out"
echo "wrote $out (${w}x${h} dialog)"
