#!/usr/bin/env bash
# Takes docs/main-window.png: the main window right after a Generate on the
# bundled sample. Runs ordwell.exe in a Wine virtual desktop under Xvfb; a
# small helper program starts it with the sample's path on its command line,
# presses Generate and reports the window's rectangle, which is then cut
# from the screen with a margin.
#
#   scripts/screenshot-main.sh [path/to/ordwell.exe] [output.png]
#
# Needs mingw-w64, wine64, xvfb and imagemagick (scripts/packages/windows.txt).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build-win64/shell/ordwell.exe}
out=${2:-$root/docs/main-window.png}
sample=$root/examples/q3config.cfg
margin=12  # pixels of desktop around the window

[ -f "$exe" ] || { echo "no program at $exe (run scripts/windows-build.sh win64)" >&2; exit 1; }
[ -f "$sample" ] || { echo "no sample at $sample" >&2; exit 1; }
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=""
cleanup() {
  [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cat > "$work/generate.cc" <<'CC'
// Starts ordwell.exe on the sample, presses Generate, writes the window's
// rectangle to C:\Ordwell\rect.txt and leaves the program running.
#include <windows.h>
#include <cstdio>
int main() {
  char line[] = "\"C:\\Ordwell\\ordwell.exe\" \"C:\\Games\\Quake3\\baseq3\\q3config.cfg\"";
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA("C:\\Ordwell\\ordwell.exe", line, nullptr, nullptr, FALSE, 0, nullptr,
                      "C:\\Games\\Quake3\\baseq3", &si, &pi)) return 1;
  HWND main_window = nullptr;
  for (int i = 0; i < 200 && !main_window; ++i) {  // at most 20 s
    main_window = FindWindowA(nullptr, "Ordwell 2.1");
    if (!main_window) Sleep(100);
  }
  if (!main_window) return 2;
  SendMessageA(GetDlgItem(main_window, 1002), BM_CLICK, 0, 0);  // returns when done
  // A caption painted while another process drove the window can miss its
  // icon under Wine; paint the frame afresh.
  RedrawWindow(main_window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  SendMessageA(main_window, WM_NULL, 0, 0);  // the repaint has been handled
  Sleep(1500);  // let it reach the screen
  RECT r;
  GetWindowRect(main_window, &r);
  std::FILE* f = std::fopen("C:\\Ordwell\\rect.txt", "w");
  if (!f) return 3;
  std::fprintf(f, "%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
  std::fclose(f);
  return 0;
}
CC
x86_64-w64-mingw32-g++ -O1 -static -o "$work/generate.exe" "$work/generate.cc"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

wine wineboot -i >/dev/null 2>&1
wineserver -w
# Wine's own TrueType fonts (Marlett draws the caption buttons) are not
# always found where the package puts them; give them to the prefix.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
mkdir -p "$WINEPREFIX/drive_c/Ordwell" "$WINEPREFIX/drive_c/Games/Quake3/baseq3"
cp "$exe" "$WINEPREFIX/drive_c/Ordwell/ordwell.exe"
cp "$sample" "$WINEPREFIX/drive_c/Games/Quake3/baseq3/q3config.cfg"

cp "$work/generate.exe" "$WINEPREFIX/drive_c/Ordwell/generate.exe"

wine explorer /desktop=shot,640x480 'C:\Ordwell\generate.exe' >/dev/null 2>&1 </dev/null &
rect_file="$WINEPREFIX/drive_c/Ordwell/rect.txt"
for _ in $(seq 300); do  # at most 30 s
  [ -s "$rect_file" ] && break
  sleep 0.1
done
[ -s "$rect_file" ] || { echo "the main window did not come up" >&2; exit 1; }
read -r left top right bottom < <(tr -d '\r' < "$rect_file")

# The virtual desktop sits at the top-left corner of the X screen.
x=$(( left > margin ? left - margin : 0 ))
y=$(( top > margin ? top - margin : 0 ))
w=$(( right - left + 2 * margin ))
h=$(( bottom - top + 2 * margin ))
mkdir -p "$(dirname "$out")"
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/shot.png"
# Stable bytes from run to run: no time stamps in the file.
convert "$work/shot.png" -strip -define png:exclude-chunks=date,time "$out"
echo "wrote $out (${w}x${h})"
