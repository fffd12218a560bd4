#!/usr/bin/env bash
# Photographs the windows of ordwell.exe at one screen scaling: the main
# window right after a Generate on the bundled sample, the Options dialog,
# the About dialog, and the main window made larger. Runs the program in a Wine virtual desktop
# under Xvfb (so the windows have frames); a small helper program starts it,
# opens each window and reports its rectangle, which is cut from the screen.
#
#   scripts/screenshot-dialogs.sh [--dpi 96|144|192] [path/to/ordwell.exe] [out-dir]
#
# Writes main-window.png, options-dialog.png, about-dialog.png and
# main-window-resized.png into
# out-dir (default: a folder under /tmp, printed at the end). The pictures
# for the README are docs/main-window.png and docs/options-dialog.png at
# 96 dpi, docs/main-window-150.png at 144 dpi and docs/window-resized.png.
# Needs the 64-bit build (scripts/windows-build.sh win64), wine64, xvfb and
# imagemagick (scripts/packages/windows.txt).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dpi=96
if [ "${1:-}" = "--dpi" ]; then
  dpi="$2"
  shift 2
fi
exe=$(realpath -m "${1:-$root/build-win64/shell/ordwell.exe}")
# The helper (tests/gui/screenshot_helper.cc) from the program's build tree:
# for each window it writes C:\Ordwell\shot-N.txt with the window's
# rectangle, then waits for C:\Ordwell\taken-N.txt before going on.
helper=$(realpath -m "$(dirname "$exe")/../tests/gui/ordwell_screenshot_helper.exe")
out=$(realpath -m "${2:-$(mktemp -d /tmp/ordwell-shots-XXXXXX)}")
sample=$root/examples/q3config.cfg
margin=12  # pixels of desktop around each window

[ -f "$exe" ] || { echo "no program at $exe (run scripts/windows-build.sh win64)" >&2; exit 1; }
[ -f "$helper" ] || { echo "no screenshot helper at $helper (run scripts/windows-build.sh win64)" >&2; exit 1; }
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=""
cleanup() {
  [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" \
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
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver -w
drive_c="$WINEPREFIX/drive_c"
mkdir -p "$drive_c/Ordwell" "$drive_c/Games/Quake3/baseq3"
cp "$exe" "$drive_c/Ordwell/ordwell.exe"
cp "$helper" "$drive_c/Ordwell/screenshot_helper.exe"
cp "$sample" "$drive_c/Games/Quake3/baseq3/q3config.cfg"

wine explorer /desktop=shot,1400x1000 'C:\Ordwell\screenshot_helper.exe' >/dev/null 2>&1 </dev/null &
mkdir -p "$out"
step=0
for name in main-window options-dialog about-dialog main-window-resized; do
  step=$((step + 1))
  rect_file="$drive_c/Ordwell/shot-$step.txt"
  for _ in $(seq 600); do [ -s "$rect_file" ] && break; sleep 0.1; done
  [ -s "$rect_file" ] || { echo "window $step ($name) did not come up" >&2; exit 1; }
  read -r left top right bottom < <(tr -d '\r' < "$rect_file")
  # The virtual desktop sits at the top-left corner of the X screen.
  x=$(( left > margin ? left - margin : 0 ))
  y=$(( top > margin ? top - margin : 0 ))
  w=$(( right - left + 2 * margin ))
  h=$(( bottom - top + 2 * margin ))
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/shot.png"
  # Stable bytes from run to run: no time stamps in the file.
  convert "$work/shot.png" -strip -define png:exclude-chunks=date,time "$out/$name.png"
  echo "wrote $out/$name.png (${w}x${h} at $dpi dpi)"
  touch "$drive_c/Ordwell/taken-$step.txt"
done
