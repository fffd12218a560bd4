#!/usr/bin/env bash
# The environment of the GUI cases: one X server (Xvfb), one Wine prefix and
# the prepared fixtures, shared by the cases of one ctest run.
#
#   gui_session.sh start STATE SOURCE_DIR [NATIVE_CLI]
#   gui_session.sh run   STATE DRIVER_EXE ORDWELL_EXE CASE...
#   gui_session.sh wine  STATE PROGRAM_EXE ARG...   (any program, e.g. --list)
#   gui_session.sh stop  STATE
#
# STATE is a directory of the build tree: the prefix, the X server's pid and
# display, the fixtures and logs live there.
set -euo pipefail
command="$1"
state="$2"
shift 2

export WINEDEBUG=-all
export WINEPREFIX="$state/prefix"
export WINEDLLOVERRIDES="mscoree,mshtml="

windows_path() {  # Wine maps the Linux root to drive Z:
  printf 'Z:%s' "$(realpath "$1" | tr '/' '\\')"
}

# A folder that takes no files, as Program Files is for a player: the
# immutable flag holds even for root, which Wine runs as here.
locked_dir() { printf '%s' "$state/fixtures/locked"; }

unlock() {
  if [ -d "$(locked_dir)" ]; then chattr -i "$(locked_dir)" 2>/dev/null || true; fi
}

# Copies of the programs under test in the locked folder, made once per
# session and locked only while a case runs, so that an interrupted run
# leaves nothing that a plain rm cannot remove (the cases skip when chattr
# is not there).
lock_programs() {
  local dir
  dir="$(locked_dir)"
  command -v chattr >/dev/null || return 0
  if [ ! -d "$dir" ]; then
    mkdir -p "$dir"
    cp "$1" "$dir/ordwell.exe"
    if [ -n "${ORDWELL_CLI_EXE:-}" ] && [ -f "$ORDWELL_CLI_EXE" ]; then
      cp "$ORDWELL_CLI_EXE" "$dir/ordwell-cli.exe"
    fi
  fi
  chattr +i "$dir" 2>/dev/null || { echo "chattr failed: no locked folder"; rm -rf "$dir"; }
}

stop_session() {
  unlock
  if [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -f "$state/xvfb.pid" ]; then
    kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    rm -f "$state/xvfb.pid"
  fi
}

case "$command" in
start)
  source_dir="$1"
  cli="${2:-}"
  stop_session
  rm -rf "$state"
  mkdir -p "$state/fixtures"

  # Fixtures: the sample and every real config of the corpus, each with the
  # output that the command-line tool writes for it with the default options.
  inputs=("$source_dir/examples/q3config.cfg")
  # The build's corpus folder, handed over by CTest.
  corpus="${ORDWELL_CORPUS_DIR:-}"
  if [ -n "$corpus" ] && [ -d "$corpus" ]; then
    for f in "$corpus"/*.cfg; do
      [ -f "$f" ] && inputs+=("$f")
    done
  else
    echo "no corpus of real configs found: the corpus case will be skipped"
  fi
  # The default options as a file of their own, so that no options file
  # beside the native tool counts (and no missing one is named).
  defaults="$state/default-options.txt"
  if [ -n "$cli" ] && [ -x "$cli" ]; then
    "$cli" --quiet --options "$defaults" --save-options || echo "ordwell-cli could not write $defaults"
  fi
  for input in "${inputs[@]}"; do
    name="$(basename "$input")"
    cp "$input" "$state/fixtures/$name"
    chmod u+w "$state/fixtures/$name"
    if [ -n "$cli" ] && [ -x "$cli" ]; then
      "$cli" --quiet --options "$defaults" -o "$state/fixtures/expected_$name" "$input" \
        || echo "ordwell-cli failed on $input"
    fi
  done
  # A small config with lines not kept, its output, and what --report says
  # about its lines.
  printf 'cg_fov\r\nseta a 1; vid_restart\r\nseta cg_fov 90\r\nseta cg_fov 100\r\nseta r_mode 4\r\n' \
    > "$state/fixtures/notes.cfg"
  if [ -n "$cli" ] && [ -x "$cli" ]; then
    (cd "$state/fixtures" && "$cli" --quiet --report --options "$defaults" \
      -o expected_notes.cfg notes.cfg 2> expected_report_notes.txt) \
      || echo "ordwell-cli failed on notes.cfg"
  fi
  [ -n "$cli" ] && [ -x "$cli" ] || echo "no native ordwell-cli given: the comparisons will fail"
  ls "$state/fixtures" > "$state/fixtures/index.txt"

  # The X server; -displayfd tells which display it took.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$state/display" \
    >"$state/xvfb.log" 2>&1 </dev/null &
  echo $! > "$state/xvfb.pid"
  for _ in $(seq 100); do [ -s "$state/display" ] && break; sleep 0.1; done
  [ -s "$state/display" ] || { echo "Xvfb did not start"; cat "$state/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$state/display")"

  # A fresh prefix, and a wineserver that stays up between the cases.
  wine wineboot -i >"$state/wineboot.log" 2>&1 </dev/null
  wineserver -w
  wineserver -p >/dev/null 2>&1 </dev/null
  echo "session ready on display $DISPLAY"
  ;;
run | wine)
  [ -s "$state/display" ] || { echo "no GUI session (run the whole gui test set)"; exit 1; }
  export DISPLAY=":$(head -n1 "$state/display")"
  if [ "$command" = run ]; then
    driver="$1"
    program="$2"
    shift 2
    lock_programs "$program"
    set -- "$driver" --program "$(windows_path "$program")" \
      --fixtures "$(windows_path "$state/fixtures")" "$@"
  fi
  # Through a file: Wine's helper processes (explorer) inherit the output of
  # the first program that needs them and would keep the caller's pipe open
  # until the session ends.
  log="$(mktemp "$state/run.XXXXXX")"
  status=0
  wine "$@" </dev/null >"$log" 2>&1 || status=$?
  unlock
  cat "$log"
  rm -f "$log"
  exit $status
  ;;
stop)
  stop_session
  ;;
*)
  echo "unknown command: $command" >&2
  exit 2
  ;;
esac
