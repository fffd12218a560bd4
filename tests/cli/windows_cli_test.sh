#!/usr/bin/env bash
# ordwell-cli.exe under Wine: a conversion beside the input, a stream from
# standard input to standard output, --compare, wildcards in FILE names
# (no Windows shell expands them), --check, binaries and the options file.
# Expected bytes are written out here by hand from the output rules.
# Usage: windows_cli_test.sh PATH/TO/ordwell-cli.exe
# A WINEPREFIX from the caller is used as it is (and left running);
# otherwise a private one is made and removed.
set -euo pipefail
exe="$(cd "$(dirname "${1:?usage: windows_cli_test.sh ordwell-cli.exe}")" && pwd)/$(basename "$1")"
[ -f "$exe" ] || { echo "windows_cli_test: no $exe" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/ordwell-wincli-XXXXXX")"
own_prefix=0
if [ -z "${WINEPREFIX:-}" ]; then
  export WINEPREFIX="$work/prefix"
  own_prefix=1
fi
export WINEDEBUG=-all
cleanup() {
  if [ $own_prefix -eq 1 ]; then wineserver -k 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
if [ $own_prefix -eq 1 ]; then
  wine wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi

# The program and its cfg_options.txt-less folder; runs happen in files/.
mkdir "$work/bin" "$work/files"
cp "$exe" "$work/bin/ordwell-cli.exe"
cd "$work/files"

passed=0
failed=0
check() {
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what" >&2
  fi
}

cli() { wine "$work/bin/ordwell-cli.exe" "$@"; }
# Wine's console ends lines with CR LF; the checks read them without CR.
strip_cr() { tr -d '\r' <"$1"; }
contains() { strip_cr "$1" | grep -qF -- "$2"; }
same_bytes() { cmp -s "$1" "$2"; }

# The input and, by hand, its conversion with the default settings: every
# line ends in a blank and CR LF; values start in column 20 (binds) and 30
# (variables).
printf 'unbindall\r\nseta cg_fov "90"\r\nbind x "+attack"\r\n' >in.cfg
cp in.cfg in.orig
stars='// *************************************'
{
  printf ' \r\n%s \r\n// ** CFG START \r\n%s \r\n \r\n' "$stars" "$stars"
  printf '\t// Config created using Ordwell (https://ordwell.example.org/) \r\n \r\n'
  printf '\t// Reset Binds \r\n\tunbindall \r\n \r\n'
  printf ' \r\n%s \r\n// ** BINDS \r\n%s \r\n \r\n' "$stars" "$stars"
  printf '\t// Letters \r\n\tbind\t"x"%19s"+attack" \r\n \r\n \r\n' ''
  printf ' \r\n%s \r\n// ** CONSOLE VARIABLES \r\n%s \r\n \r\n' "$stars" "$stars"
  printf '\t// Set cg_ \r\n\tseta\t"cg_fov"%24s"90" \r\n \r\n \r\n' ''
  printf ' \r\n \r\n// End Of File \r\n \r\n'
} >expected.cfg

# A conversion: the output goes beside the input as a_in.cfg.
status=0
cli in.cfg 2>err.txt || status=$?
check "conversion exits 0" [ $status -eq 0 ]
check "conversion writes a_in.cfg as expected" same_bytes a_in.cfg expected.cfg
check "conversion leaves the input alone" same_bytes in.cfg in.orig
check "conversion reports success" contains err.txt "Closing files...Done. Success!"

# Several FILEs, one missing: the other still converts, the status says 1.
cp in.cfg second.cfg
status=0
cli missing.cfg second.cfg 2>err.txt || status=$?
check "a failing FILE gives status 1" [ $status -eq 1 ]
check "the next FILE still converts" same_bytes a_second.cfg expected.cfg
check "the failing FILE is named" contains err.txt "==> missing.cfg <=="

# A stream: standard input to standard output, byte for byte.
status=0
cli - <in.cfg >stream.cfg 2>err.txt || status=$?
check "stream exits 0" [ $status -eq 0 ]
check "stream output has the file conversion's bytes" same_bytes stream.cfg expected.cfg

# --compare: the same settings in another order and form, then one changed
# bind.
printf 'BIND x +attack\nSETA CG_FOV 90 // mine\n' >same.cfg
printf 'bind x "+jump"\nseta cg_fov "90"\n' >changed.cfg
status=0
cli --compare in.cfg same.cfg >diff.txt 2>err.txt || status=$?
check "compare of the same settings exits 0" [ $status -eq 0 ]
check "compare of the same settings prints nothing" [ ! -s diff.txt ]
changes() {
  printf '// ** BINDS\n'
  printf -- '-\tbind\t"x"%19s"+attack"\n' ''
  printf '+\tbind\t"x"%19s"+jump"\n' ''
}
{ printf -- '--- in.cfg\n+++ changed.cfg\n'; changes; } >expected-diff.txt
{ printf -- '--- <stdin>\n+++ changed.cfg\n'; changes; } >expected-stdin-diff.txt
status=0
cli --compare in.cfg changed.cfg >diff.txt 2>err.txt || status=$?
check "compare of a changed bind exits 1" [ $status -eq 1 ]
check "compare prints the headers, one heading, one - and one + line" same_bytes diff.txt expected-diff.txt
status=0
cli --compare - changed.cfg <in.cfg >diff.txt 2>err.txt || status=$?
check "compare reads A from standard input" same_bytes diff.txt expected-stdin-diff.txt
status=0
cli --compare in.cfg missing.cfg >diff.txt 2>err.txt || status=$?
check "compare with a missing file exits 2" [ $status -eq 2 ]
check "compare names the missing file" contains err.txt "  missing.cfg: "

# Wildcards: the program expands * and ? itself, in sorted order; a pattern
# that matches nothing stays a name and fails like one.
mkdir wild wild/sub
cp in.cfg wild/q1.cfg
cp in.cfg wild/Q2.cfg
cp in.cfg wild/q10.cfg
cp in.cfg wild/sub/s.cfg
cp in.cfg "wild/my a.cfg"
cd wild
  status=0
  cli '*.cfg' 2>../err.txt || status=$?
  check "*.cfg exits 0" [ $status -eq 0 ]
  for name in q1 Q2 q10 "my a"; do
    check "*.cfg converts $name.cfg" same_bytes "a_$name.cfg" ../expected.cfg
  done
  check "*.cfg names each file, sorted without regard to case" \
    [ "$(strip_cr ../err.txt | grep '^==> ')" = "$(printf '==> my a.cfg <==\n==> q1.cfg <==\n==> q10.cfg <==\n==> Q2.cfg <==')" ]
  rm -f a_*.cfg

  status=0
  cli -q 'q?.cfg' 2>../err.txt || status=$?
  check "q?.cfg exits 0" [ $status -eq 0 ]
  check "q?.cfg converts q1.cfg" [ -f a_q1.cfg ]
  check "q?.cfg converts Q2.cfg" [ -f a_Q2.cfg ]
  check "q?.cfg leaves q10.cfg" [ ! -f a_q10.cfg ]
  rm -f a_*.cfg

  status=0
  cli 'sub\*.cfg' 2>../err.txt || status=$?
  check "sub\\*.cfg converts in the folder" same_bytes sub/a_s.cfg ../expected.cfg

  # Quoted (Wine quotes a word with a blank): a name, not a pattern.
  status=0
  cli 'my *.cfg' 2>../err.txt || status=$?
  check "a quoted pattern is a name" [ $status -eq 1 ]
  check "a quoted pattern is named as written" contains ../err.txt "  my *.cfg: "

  status=0
  cli '*.ini' 2>../err.txt || status=$?
  check "a pattern that matches nothing fails" [ $status -eq 1 ]
  check "a pattern that matches nothing is named" contains ../err.txt "  *.ini: "

  status=0
  cli '*.cfg' -o out.cfg 2>../err.txt || status=$?
  check "-o with a pattern of several files is a usage error" [ $status -eq 2 ]
cd ..

# --check: a tidy file passes, the untidy one is listed, nothing is written.
status=0
cli --check expected.cfg in.cfg 2>err.txt || status=$?
check "--check exits 1 when a FILE would change" [ $status -eq 1 ]
check "--check lists the untidy FILE" [ "$(strip_cr err.txt)" = "Would change: in.cfg" ]
check "--check writes nothing" [ ! -f a_expected.cfg ]

# A binary is refused.
printf 'MZ\220\000\003\000' >prog.exe
status=0
cli prog.exe 2>err.txt || status=$?
check "a binary FILE exits 1" [ $status -eq 1 ]
check "a binary FILE is refused" contains err.txt "Error: Not a text config (NUL byte at offset 3)."
check "a binary FILE is not converted" [ ! -f a_prog.exe ]

# The options file: beside the program; a named one must exist.
status=0
cli --options typo.txt in.cfg 2>err.txt || status=$?
check "a missing --options FILE is a usage error" [ $status -eq 2 ]
check "a missing --options FILE is named" contains err.txt "options file 'typo.txt' not found"
cli --help >help.txt 2>&1
check "--help names the options file beside the program" contains help.txt "bin\\cfg_options.txt"
check "--help tells of wildcards" contains help.txt "wildcards * and ?"

# Windows takes the later of \ and / as the last separator: the a_ name goes
# before the file name, whichever separator comes last.
mkdir -p mix/baseq3
cp in.cfg mix/baseq3/q3config.cfg
status=0
cli 'mix\baseq3/q3config.cfg' 2>err.txt || status=$?
check "a backslash then a slash: exits 0" [ $status -eq 0 ]
check "a backslash then a slash: a_ before the file name" same_bytes mix/baseq3/a_q3config.cfg expected.cfg
rm -f mix/baseq3/a_q3config.cfg
status=0
cli 'mix/baseq3\q3config.cfg' 2>err.txt || status=$?
check "a slash then a backslash: a_ before the file name" same_bytes mix/baseq3/a_q3config.cfg expected.cfg
check "no a_ folder appears" [ ! -e a_mix ] && [ ! -e mix/a_baseq3 ]

# An existing output is replaced keeping its attributes (ReplaceFileW), also
# when named without a folder; a read-only one is refused and kept.
printf 'previous output' >hidden.cfg
wine cmd /c attrib +h hidden.cfg >/dev/null 2>&1
status=0
cli in.cfg -o hidden.cfg 2>err.txt || status=$?
check "replacing an existing output exits 0" [ $status -eq 0 ]
check "the replaced output has the new bytes" same_bytes hidden.cfg expected.cfg
check "the replaced output is still hidden" sh -c "wine cmd /c attrib hidden.cfg | tr -d '\r' | grep -q '^A *H '"
printf 'previous output' >locked.cfg
chmod 444 locked.cfg
status=0
cli in.cfg -o locked.cfg 2>err.txt || status=$?
check "a read-only output fails" [ $status -eq 1 ]
check "a read-only output is named read-only" contains err.txt "locked.cfg: The file is read-only"
check "a read-only output keeps its bytes" [ "$(cat locked.cfg)" = "previous output" ]

# Ctrl-C (Wine turns SIGINT into the console's Ctrl-C event) while the run
# waits on a silent FIFO with its temporary output made: the console handler
# removes the temporary file and the old output stays.
mkfifo ctrlc.fifo
exec 7<>ctrlc.fifo
printf 'previous output' >ctrlc.cfg
wine "$work/bin/ordwell-cli.exe" ctrlc.fifo -o ctrlc.cfg 2>err.txt &
run_pid=$!
for _ in $(seq 1 200); do
  ls ctrlc.cfg.tmp-* >/dev/null 2>&1 && break
  sleep 0.1
done
if ls ctrlc.cfg.tmp-* >/dev/null 2>&1; then
  kill -INT $run_pid 2>/dev/null || true
  for _ in $(seq 1 100); do
    kill -0 $run_pid 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL $run_pid 2>/dev/null || true
  wait $run_pid 2>/dev/null || true
  check "Ctrl-C leaves no temporary file" [ -z "$(ls ctrlc.cfg.tmp-* 2>/dev/null)" ]
  check "Ctrl-C leaves the old output" [ "$(cat ctrlc.cfg)" = "previous output" ]
else
  kill -KILL $run_pid 2>/dev/null || true
  wait $run_pid 2>/dev/null || true
  echo "SKIPPED: Ctrl-C (the run never made its temporary file on a FIFO here)" >&2
fi
exec 7>&-

echo "ordwell-cli.exe: $passed passed, $failed failed"
[ $failed -eq 0 ]
