// ordwell-cli.exe as a player runs it on Windows: a conversion beside the
// input, a stream, --compare, wildcards in FILE names (no Windows shell
// expands them), --check, binaries, the options file, both separators,
// replaced outputs and Ctrl-C. Expected bytes are written out by hand from
// the output rules.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "exe_cases.h"
#include "exe_harness.h"

namespace cli_exe {
namespace {

// Three CR LF lines used as the input of most cases; expected_conversion() gives the bytes its
// conversion must have.
const char kInput[] = "unbindall\r\nseta cg_fov \"90\"\r\nbind x \"+attack\"\r\n";

// Relative paths land in the case's current folder, and the output is the input name with "a_" in
// front.
void converts_beside_the_input(Case& c) {
  write_file("in.cfg", kInput);
  const Run r = c.run({"in.cfg"});
  c.check(r.status == 0, "conversion exits 0");
  c.check(read_file("a_in.cfg") == expected_conversion(), "conversion writes a_in.cfg as expected");
  c.check(read_file("in.cfg") == kInput, "conversion leaves the input alone");
  c.check(contains(r.err, "Closing files...Done. Success!"), "conversion reports success");
}

// missing.cfg is never written, so the first FILE fails. The run must still convert the second
// FILE, end with status 1 and head the failure with "==> missing.cfg <==".
void a_failing_file_does_not_stop_the_next(Case& c) {
  write_file("second.cfg", kInput);
  const Run r = c.run({"missing.cfg", "second.cfg"});
  c.check(r.status == 1, "a failing FILE gives status 1");
  c.check(read_file("a_second.cfg") == expected_conversion(), "the next FILE still converts");
  c.check(contains(r.err, "==> missing.cfg <=="), "the failing FILE is named");
}

// "-" reads standard input, and run()'s second argument is the file given to the program as that
// input.
void streams_standard_input_to_standard_output(Case& c) {
  write_file("in.cfg", kInput);
  const Run r = c.run({"-"}, "in.cfg");
  c.check(r.status == 0, "stream exits 0");
  c.check(r.out == expected_conversion(), "stream output has the file conversion's bytes");
}

void compare_prints_what_differs(Case& c) {
  write_file("in.cfg", kInput);
  write_file("same.cfg", "BIND x +attack\nSETA CG_FOV 90 // mine\n");
  write_file("changed.cfg", "bind x \"+jump\"\nseta cg_fov \"90\"\n");
  // same.cfg differs from in.cfg in case, quoting, line order, line ends and a trailing comment,
  // yet must compare equal, with status 0 and no output.
  Run r = c.run({"--compare", "in.cfg", "same.cfg"});
  c.check(r.status == 0, "compare of the same settings exits 0");
  c.check(r.out.empty(), "compare of the same settings prints nothing");

  // The one difference is printed under its section heading, with the bind's value padded by 19
  // blanks in both the removed and the added line.
  const std::string changes = "// ** BINDS\n-\tbind\t\"x\"" + std::string(19, ' ') +
                              "\"+attack\"\n+\tbind\t\"x\"" + std::string(19, ' ') + "\"+jump\"\n";
  r = c.run({"--compare", "in.cfg", "changed.cfg"});
  c.check(r.status == 1, "compare of a changed bind exits 1");
  c.check(r.out == "--- in.cfg\n+++ changed.cfg\n" + changes,
          "compare prints the headers, one heading, one - and one + line");
  // With "-" as the first file, its header line names "<stdin>".
  r = c.run({"--compare", "-", "changed.cfg"}, "in.cfg");
  c.check(r.out == "--- <stdin>\n+++ changed.cfg\n" + changes, "compare reads A from standard input");
  r = c.run({"--compare", "in.cfg", "missing.cfg"});
  // An unreadable file ends compare with status 2 rather than the 1 of a difference.
  c.check(r.status == 2, "compare with a missing file exits 2");
  c.check(contains(r.err, "  missing.cfg: "), "compare names the missing file");
}

// Five files are made: four in wild and one in wild\sub, including one name with a blank. The case
// then runs inside wild, so every relative path after this point is in wild.
void expands_wildcards_itself(Case& c) {
  make_folder("wild");
  make_folder("wild\\sub");
  for (const char* name : {"q1", "Q2", "q10", "sub\\s", "my a"}) {
    write_file(std::string("wild\\") + name + ".cfg", kInput);
  }
  SetCurrentDirectoryA("wild");
  Run r = c.run({"*.cfg"});
  c.check(r.status == 0, "*.cfg exits 0");
  for (const char* name : {"q1", "Q2", "q10", "my a"}) {
    c.check(read_file(std::string("a_") + name + ".cfg") == expected_conversion(),
            std::string("*.cfg converts ") + name + ".cfg");
  }
  // Collects each "==> name <==" line of stderr in the order printed. run() has already removed
  // CR, so each line ends at its LF.
  std::string named;
  for (std::size_t at = 0; (at = r.err.find("==> ", at)) != std::string::npos; ++at) {
    named += r.err.substr(at, r.err.find('\n', at) - at) + "\n";
  }
  // Sorted without regard to case: the blank in "my a" comes before letters, and "q10" comes
  // before "Q2" because '1' sorts before '2'.
  c.check(named == "==> my a.cfg <==\n==> q1.cfg <==\n==> q10.cfg <==\n==> Q2.cfg <==\n",
          "*.cfg names each file, sorted without regard to case");
  // The outputs are removed so that the exists checks after the q?.cfg run only see what that run
  // wrote.
  for (const char* name : {"q1", "Q2", "q10", "my a"}) DeleteFileA((std::string("a_") + name + ".cfg").c_str());

  r = c.run({"-q", "q?.cfg"});
  c.check(r.status == 0, "q?.cfg exits 0");
  c.check(exists("a_q1.cfg"), "q?.cfg converts q1.cfg");
  c.check(exists("a_Q2.cfg"), "q?.cfg converts Q2.cfg");
  // "?" stands for exactly one character, so q10.cfg does not match.
  c.check(!exists("a_q10.cfg"), "q?.cfg leaves q10.cfg");

  r = c.run({"sub\\*.cfg"});
  // The output goes into sub beside s.cfg, not into the current folder.
  c.check(read_file("sub\\a_s.cfg") == expected_conversion(), "sub\\*.cfg converts in the folder");

  // Quoted on the command line (it holds a blank): a name, not a pattern.
  r = c.run({"my *.cfg"});
  // quoted_command_line quotes an argument that holds a blank, so the program sees a quoted word.
  // It takes that word as a name, which does not exist, giving status 1.
  c.check(r.status == 1, "a quoted pattern is a name");
  c.check(contains(r.err, "  my *.cfg: "), "a quoted pattern is named as written");

  // A pattern with no match is kept as written and then fails like a missing file.
  r = c.run({"*.ini"});
  c.check(r.status == 1, "a pattern that matches nothing fails");
  c.check(contains(r.err, "  *.ini: "), "a pattern that matches nothing is named");

  // By now *.cfg matches several files, including the a_ outputs left by the q?.cfg run, and -o
  // allows only one FILE, so the run ends with usage status 2.
  r = c.run({"*.cfg", "-o", "out.cfg"});
  c.check(r.status == 2, "-o with a pattern of several files is a usage error");
}

// expected.cfg already holds the conversion, so only in.cfg would change.
void check_lists_untidy_files(Case& c) {
  write_file("in.cfg", kInput);
  write_file("expected.cfg", expected_conversion());
  const Run r = c.run({"--check", "expected.cfg", "in.cfg"});
  c.check(r.status == 1, "--check exits 1 when a FILE would change");
  // The message is accepted with or without its final line end.
  c.check(r.err == "Would change: in.cfg\n" || r.err == "Would change: in.cfg",
          "--check lists the untidy FILE");
  c.check(!exists("a_expected.cfg") && !exists("a_in.cfg"), "--check writes nothing");
}

void refuses_a_binary(Case& c) {
  // The length 6 is passed because a literal with an embedded NUL would otherwise end at that
  // byte. Byte 3 is the NUL the message names.
  write_file("prog.exe", std::string("MZ\x90\x00\x03\x00", 6));
  const Run r = c.run({"prog.exe"});
  c.check(r.status == 1, "a binary FILE exits 1");
  c.check(contains(r.err, "Error: Not a text config (NUL byte at offset 3)."), "a binary FILE is refused");
  c.check(!exists("a_prog.exe"), "a binary FILE is not converted");
}

// The options file is missing, so the run must stop with usage status 2 before converting in.cfg.
void finds_the_options_file_beside_the_program(Case& c) {
  write_file("in.cfg", kInput);
  Run r = c.run({"--options", "typo.txt", "in.cfg"});
  c.check(r.status == 2, "a missing --options FILE is a usage error");
  c.check(contains(r.err, "options file 'typo.txt' not found"), "a missing --options FILE is named");
  r = c.run({"--help"});
  // Help may go to either stream, so both are searched. The program was copied into work\bin, so
  // the options file it names sits in bin.
  const std::string help = r.out + r.err;
  c.check(contains(help, "bin\\cfg_options.txt"), "--help names the options file beside the program");
  c.check(contains(help, "wildcards * and ?"), "--help tells of wildcards");
}

// Windows takes the later of \ and / as the last separator: the a_ name
// goes before the file name, whichever separator comes last.
void names_the_output_after_the_last_separator(Case& c) {
  // make_folder makes parents first, so this line alone would do; both are made here so each step
  // is explicit.
  make_folder("mix");
  make_folder("mix\\baseq3");
  write_file("mix\\baseq3\\q3config.cfg", kInput);
  Run r = c.run({"mix\\baseq3/q3config.cfg"});
  c.check(r.status == 0, "a backslash then a slash: exits 0");
  c.check(read_file("mix\\baseq3\\a_q3config.cfg") == expected_conversion(),
          "a backslash then a slash: a_ before the file name");
  DeleteFileA("mix\\baseq3\\a_q3config.cfg");
  r = c.run({"mix/baseq3\\q3config.cfg"});
  c.check(read_file("mix\\baseq3\\a_q3config.cfg") == expected_conversion(),
          "a slash then a backslash: a_ before the file name");
  // Neither the first separator nor a folder name got the a_ prefix.
  c.check(!exists("a_mix") && !exists("mix\\a_baseq3"), "no a_ folder appears");
}

// An existing output is replaced keeping its attributes (ReplaceFileW),
// also when named without a folder; a read-only one is refused and kept.
void replaces_outputs_keeping_their_attributes(Case& c) {
  write_file("in.cfg", kInput);
  write_file("hidden.cfg", "previous output");
  // The hidden and archive bits must both survive the replacement that follows.
  SetFileAttributesA("hidden.cfg", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
  Run r = c.run({"in.cfg", "-o", "hidden.cfg"});
  c.check(r.status == 0, "replacing an existing output exits 0");
  c.check(read_file("hidden.cfg") == expected_conversion(), "the replaced output has the new bytes");
  const DWORD kept = GetFileAttributesA("hidden.cfg");
  c.check(kept != INVALID_FILE_ATTRIBUTES && (kept & FILE_ATTRIBUTE_HIDDEN) && (kept & FILE_ATTRIBUTE_ARCHIVE),
          "the replaced output is still hidden");

  write_file("locked.cfg", "previous output");
  // The read-only bit is left set at the end of the case; removing the work folder clears
  // attributes before deleting.
  SetFileAttributesA("locked.cfg", FILE_ATTRIBUTE_READONLY);
  r = c.run({"in.cfg", "-o", "locked.cfg"});
  c.check(r.status == 1, "a read-only output fails");
  c.check(contains(r.err, "locked.cfg: The file is read-only"), "a read-only output is named read-only");
  c.check(read_file("locked.cfg") == "previous output", "a read-only output keeps its bytes");
}

// Returning TRUE marks the event as handled, so the driver itself keeps running when it sends
// Ctrl-C to its whole console.
BOOL WINAPI let_ctrl_c_pass(DWORD) { return TRUE; }

// Ctrl-C while the run waits on a silent FIFO with its temporary output
// made: the console handler removes the temporary file and the old output
// stays. The FIFO comes from the test's set-up (Windows cannot make one).
void ctrl_c_removes_the_temporary_output(Case& c) {
  // The FIFO path comes from the environment, and without it the case is reported as skipped
  // instead of failed.
  const char* fifo = std::getenv("ORDWELL_TEST_FIFO");
  if (!fifo) {
    c.cannot_check("no FIFO given (ORDWELL_TEST_FIFO)");
    return;
  }
  // Held open for reading and writing, so the program's read waits.
  HANDLE held = CreateFileA(fifo, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  // These are the old output bytes that must still be there after the interrupted run.
  write_file("ctrlc.cfg", "previous output");
  // Ctrl-C goes to every process of a console: the driver makes one of its
  // own (CTest gives it none), shares it with the program, and lets the
  // event pass itself. Not SetConsoleCtrlHandler(nullptr, ...): the program
  // would inherit that and ignore Ctrl-C too.
  FreeConsole();
  // Creation flags 0 let the child share this new console, which is what lets the Ctrl-C event
  // below reach it.
  AllocConsole();
  // Registered before the child starts; the child gets no handler from this call.
  SetConsoleCtrlHandler(let_ctrl_c_pass, TRUE);
  // The FIFO is the input FILE, so the program blocks reading it after making its temporary
  // output.
  std::string line = quoted_command_line(c.program(), {fifo, "-o", "ctrlc.cfg"});
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  // Handles are not inherited, so the child never gets the held FIFO handle.
  if (!CreateProcessA(c.program().c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &si, &pi)) {
    c.check(false, "the program starts");
    return;
  }
  bool temporary_made = false;
  // Polls up to 200 times, 100 ms apart (about 20 seconds), for a "ctrlc.cfg.tmp-*" file to
  // appear.
  for (int i = 0; i < 200 && !temporary_made; ++i) {
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA("ctrlc.cfg.tmp-*", &found);
    temporary_made = h != INVALID_HANDLE_VALUE;
    if (temporary_made) FindClose(h);
    else Sleep(100);
  }
  if (temporary_made) {
    // Process group 0 sends the event to every process on this console, the child included.
    GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
    // If the child is still running after 10 seconds, it is killed and the case fails, so no stray
    // process is left.
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) {
      TerminateProcess(pi.hProcess, 1);
      WaitForSingleObject(pi.hProcess, INFINITE);
      c.check(false, "Ctrl-C ends the run");
    }
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA("ctrlc.cfg.tmp-*", &found);
    c.check(h == INVALID_HANDLE_VALUE, "Ctrl-C leaves no temporary file");
    if (h != INVALID_HANDLE_VALUE) FindClose(h);
    c.check(read_file("ctrlc.cfg") == "previous output", "Ctrl-C leaves the old output");
  } else {
    // With no temporary file there is nothing to interrupt, so the child is killed and the case is
    // skipped rather than failed.
    TerminateProcess(pi.hProcess, 1);
    WaitForSingleObject(pi.hProcess, INFINITE);
    c.cannot_check("the run never made its temporary file on a FIFO here");
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  // held stays open until the child has ended, so the child's read has no writer-side end to see.
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
}

}  // namespace

// Each entry pairs a case name with its function; the names are the ones the test run selects by.
const CaseEntry kCases[] = {
    {"converts_beside_the_input", converts_beside_the_input},
    {"a_failing_file_does_not_stop_the_next", a_failing_file_does_not_stop_the_next},
    {"streams_standard_input_to_standard_output", streams_standard_input_to_standard_output},
    {"compare_prints_what_differs", compare_prints_what_differs},
    {"expands_wildcards_itself", expands_wildcards_itself},
    {"check_lists_untidy_files", check_lists_untidy_files},
    {"refuses_a_binary", refuses_a_binary},
    {"finds_the_options_file_beside_the_program", finds_the_options_file_beside_the_program},
    {"names_the_output_after_the_last_separator", names_the_output_after_the_last_separator},
    {"replaces_outputs_keeping_their_attributes", replaces_outputs_keeping_their_attributes},
    {"ctrl_c_removes_the_temporary_output", ctrl_c_removes_the_temporary_output},
};
// The count is taken from the array size, so adding an entry above updates it.
const int kCaseCount = sizeof kCases / sizeof kCases[0];

}  // namespace cli_exe
