// --check and --diff as a formatter's users and CI scripts run them: which
// FILEs would change, how, and that nothing is written.
#include <string>
#include <vector>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "patch_apply.h"

namespace ordwell_test {
namespace {

// Hand-written and not tidy: no header, no grouping, no alignment.
const std::string kUntidy = kInput;

// Fixture for the check, diff, list and colour tests: each test calls write_pair first and
// compares against both files it writes.
class CliCheckTest : public CliTest {
 protected:
  // Writes untidy.cfg and tidy.cfg (the program's conversion of it).
  // tidy.cfg is the program's own output, which must pass: tidying is
  // idempotent.
  void write_pair() {
    write("untidy.cfg", kUntidy);
    // Feeds kUntidy on standard input ("-") with -q so that standard output holds only the
    // converted text; no extra environment, and not on a terminal.
    const CliResult r = run(CliRun{{"-q", "-"}, kUntidy, false, {}, false});
    ASSERT_EQ(r.status, 0) << r.err;
    write("tidy.cfg", r.out);
  }
};

TEST_F(CliCheckTest, ATidiedFilePassesAnUntidyOneFails) {
  write_pair();
  CliResult r = run({"--check", "tidy.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");

  // One untidy FILE among tidy ones is enough for status 1, and only the untidy name is reported.
  r = run({"--check", "untidy.cfg", "tidy.cfg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Would change: untidy.cfg\n");
  // Nothing written, nothing changed.
  EXPECT_EQ(work_files(), (std::vector<std::string>{"tidy.cfg", "untidy.cfg"}));
  EXPECT_EQ(read("untidy.cfg"), kUntidy);

  // Standard input is reported under the name <stdin>.
  r = run(CliRun{{"--check", "-"}, kUntidy, false, {}, false});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Would change: <stdin>\n");
}

TEST_F(CliCheckTest, TroubleWinsAndIsNamed) {
  write_pair();
  // The literal is split because a \x escape takes every following hex digit, and E is one. The 5
  // bytes end in the NUL at index 4, which matches the offset in the message.
  write("bin.cfg", std::string("\x7f" "ELF\0", 5));
  // Unreadable or binary input gives status 2, which outranks the 1 that the untidy file alone
  // would give.
  const CliResult r = run({"--check", "missing.cfg", "bin.cfg", "untidy.cfg"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(contains(r.err, "Error: Can't open for read.\n  missing.cfg: ")) << r.err;
  EXPECT_TRUE(contains(r.err, "Error: Not a text config (NUL byte at offset 4).\n  bin.cfg: Binary data\n"))
      << r.err;
  // The others are still checked.
  EXPECT_TRUE(contains(r.err, "Would change: untidy.cfg\n")) << r.err;
}

TEST_F(CliCheckTest, DiffPatchesTheFileIntoWhatWouldBeWritten) {
  write_pair();
  const CliResult r = run({"--diff", "untidy.cfg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "");
  // rfind(prefix, 0) == 0 is a starts-with test. The hunk starts "-1,2" because the original is
  // kInput's two lines.
  EXPECT_EQ(r.out.rfind("--- untidy.cfg\t(original)\n+++ untidy.cfg\t(tidied)\n@@ -1,2 +1,", 0), 0u)
      << r.out;
  EXPECT_TRUE(contains(r.out, "\n-set cg_fov \"90\"\r\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "\n-bind x \"+attack\"\r\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "\n+" + kSetLine)) << r.out;
  EXPECT_FALSE(contains(r.out, "\x1b"));
  std::string patched;
  // Patching the original with the emitted diff must reproduce tidy.cfg byte for byte, so the diff
  // is exact and not just readable.
  ASSERT_TRUE(apply_unified_diff(kUntidy, r.out, patched)) << r.out;
  EXPECT_EQ(patched, read("tidy.cfg"));
  EXPECT_EQ(work_files(), (std::vector<std::string>{"tidy.cfg", "untidy.cfg"}));

  const CliResult same = run({"--diff", "tidy.cfg"});
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "");
}

TEST_F(CliCheckTest, CheckAndDiffTogether) {
  write_pair();
  const CliResult r = run({"--check", "--diff", "tidy.cfg", "untidy.cfg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Would change: untidy.cfg\n");
  EXPECT_EQ(r.out.rfind("--- untidy.cfg\t(original)\n", 0), 0u) << r.out;
  // The search string cannot match untidy.cfg's own header, which has "+++ untidy.cfg", so it
  // catches only a header for tidy.cfg.
  EXPECT_FALSE(contains(r.out, "tidy.cfg\t(original)\n+++ tidy.cfg"));
}

// A UTF-16 config is compared as its text: the diff shows lines, not
// zero bytes.
TEST_F(CliCheckTest, DiffOfAUtf16ConfigShowsItsText) {
  // A FF FE byte order mark, then each ASCII byte followed by a zero byte, gives little-endian
  // UTF-16 of the same line as kInput's bind.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("bind x \"+attack\"\r\n")) {
    utf16 += c;
    utf16 += '\0';
  }
  write("w.cfg", utf16);
  const CliResult r = run({"--diff", "w.cfg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(r.out, "\n-bind x \"+attack\"\r\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "\n+" + kBindLine)) << r.out;
}

TEST_F(CliCheckTest, DiffColoursOnATerminal) {
  write_pair();
  // The fifth field runs the program on a terminal, and TERM=xterm names a colour-capable one.
  CliResult r = run(CliRun{{"--diff", "untidy.cfg"}, "", false, {"TERM=xterm"}, true});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("\x1b[1m--- untidy.cfg\t(original)\x1b[m\r\n", 0), 0u) << r.out;
  EXPECT_TRUE(contains(r.out, "\x1b[36m@@ -1,2 +1,")) << r.out;
  // The colour reset comes before the line's own carriage return, and the terminal shows the
  // newline as \r\n, hence \r\r\n.
  EXPECT_TRUE(contains(r.out, "\x1b[31m-set cg_fov \"90\"\x1b[m\r\r\n")) << r.out;
  r = run(CliRun{{"--diff", "untidy.cfg"}, "", false, {"TERM=xterm", "NO_COLOR=1"}, true});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(contains(r.out, "\x1b")) << r.out;
}

// -l/--list: the names of the FILEs that would change, one a line on
// standard output, as gofmt -l and prettier -l print them for scripts.
TEST_F(CliCheckTest, ListPrintsTheNamesThatWouldChange) {
  write_pair();
  write("second.cfg", kUntidy);
  CliResult r = run({"-l", "untidy.cfg", "tidy.cfg", "second.cfg"});
  EXPECT_EQ(r.status, 1);
  // Names come in argument order, and tidy.cfg is left out.
  EXPECT_EQ(r.out, "untidy.cfg\nsecond.cfg\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(work_files(), (std::vector<std::string>{"second.cfg", "tidy.cfg", "untidy.cfg"}));

  r = run({"--list", "tidy.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");

  r = run({"-l", "missing.cfg", "untidy.cfg"});
  EXPECT_EQ(r.status, 2);
  // The missing file raises the status to 2, yet the remaining names are still listed.
  EXPECT_EQ(r.out, "untidy.cfg\n");
  EXPECT_TRUE(contains(r.err, "Error: Can't open for read.\n  missing.cfg: ")) << r.err;

  // Writing an output file conflicts with --list, so this is a usage error.
  r = run({"-l", "-o", "out.cfg", "untidy.cfg"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(contains(r.err, "--list write nothing")) << r.err;
}

// --color=WHEN decides for the terminal and NO_COLOR; auto follows them.
TEST_F(CliCheckTest, ColorChoosesTheColours) {
  struct Row {
    std::vector<std::string> colour_args;
    std::vector<std::string> env;
    bool terminal;
    bool coloured;
  };
  // No flag into a pipe is plain. Always colours even into a pipe and even with NO_COLOR. A bare
  // --color counts as always. The --colour spelling is accepted, and auto gives way to NO_COLOR.
  const Row rows[] = {
      {{}, {"TERM=xterm"}, false, false},
      {{"--color=auto"}, {"TERM=xterm"}, true, true},
      {{"--color=always"}, {"TERM=xterm"}, false, true},
      {{"--color"}, {"TERM=xterm"}, false, true},
      {{"--color=always"}, {"TERM=xterm", "NO_COLOR=1"}, true, true},
      {{"--colour=never"}, {"TERM=xterm"}, true, false},
      {{"--color=auto"}, {"TERM=xterm", "NO_COLOR=1"}, true, false},
  };
  write_pair();
  for (const Row& row : rows) {
    std::vector<std::string> args = row.colour_args;
    args.insert(args.end(), {"--diff", "untidy.cfg"});
    const CliResult r = run(CliRun{args, "", false, row.env, row.terminal});
    // Labels each failure with the flag and where the output went.
    const std::string what = (row.colour_args.empty() ? "(none)" : row.colour_args[0]) +
                             (row.terminal ? " on a terminal" : " into a pipe");
    EXPECT_EQ(r.status, 1) << what << ": " << r.err;
    EXPECT_EQ(contains(r.out, "\x1b[31m-set cg_fov \"90\"\x1b[m"), row.coloured) << what << ": " << r.out;
  }
  // An unknown WHEN is a usage error, status 2, and the message names it.
  const CliResult bad = run({"--color=sometimes", "--diff", "untidy.cfg"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(contains(bad.err, "--color takes auto, always or never, not 'sometimes'")) << bad.err;
}

}  // namespace
}  // namespace ordwell_test
