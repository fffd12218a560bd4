// Comparing two configs by their settings: the engine's comparison on
// hand-written pairs, and --compare as a script calls it.
#include "engine/compare.h"

#include <string>
#include <vector>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "common/settings.h"

namespace ordwell_test {
namespace {

// Padding used to reach the tidy output's value columns.
std::string blanks(std::size_t count) { return std::string(count, ' '); }

// Lines as --compare prints them: the tidy line without its line end.
std::string bind_line(const std::string& key, const std::string& value) {
  // Pads the key to column 20: key "x" (1 byte) gets 19 blanks.
  return "\tbind\t\"" + key + "\"" + blanks(20 - key.size()) + "\"" + value + "\"";
}
// Pads the name to column 30: cg_fov (6 bytes) gets 24 blanks; pass "seta" as word for seta lines.
std::string set_line(const std::string& name, const std::string& value,
                     const std::string& word = "set") {
  return "\t" + word + "\t\"" + name + "\"" + blanks(30 - name.size()) + "\"" + value + "\"";
}

struct CompareCase {
  const char* what;
  std::string a;
  std::string b;
  // Expected result.text; empty also means result.same must be true.
  std::string diff;  // "" for the same settings
};

// The pairs show what the comparison ignores (order, letter case of commands, names and keys,
// quotes, runs of blanks, comments, CR LF) and what it keeps (set against seta, the last of two
// binds for a key). Changes come out by section in the order binds, console variables, aliases,
// exec configs, and within a section in tidy order, so f2 comes before f12. An extra unquoted word
// is kept after the quoted value, as "sarge" then "u" shows, and the alias z2 gets 28 blanks to
// reach column 30.
TEST(CompareConfigs, HandWrittenPairs) {
  const CompareCase cases[] = {
      {"same settings in another order and form",
       "bind MOUSE1 \"+attack\"\nseta cg_fov \"90\"\nalias zoom \"fov 30\"\nexec a.cfg\nexec b.cfg\n",
       "exec b.cfg\r\nexec a.cfg\r\n  alias   zoom   \"fov 30\"\r\n// a comment\r\nSETA CG_FOV 90\r\n"
       "BIND mouse1 +attack\r\n",
       ""},
      {"set and seta differ: seta keeps the variable when the game exits",
       "seta cg_fov 90\n", "set cg_fov 90\n",
       "// ** CONSOLE VARIABLES\n-" + set_line("cg_fov", "90", "seta") + "\n+" +
           set_line("cg_fov", "90") + "\n"},
      {"the later line wins on both sides",
       "bind x a\nbind x b\n", "bind x b\n", ""},
      {"one changed bind",
       "bind x \"+attack\"\nbind y \"+jump\"\n", "bind y \"+jump\"\nbind x \"+zoom\"\n",
       "// ** BINDS\n-" + bind_line("x", "+attack") + "\n+" + bind_line("x", "+zoom") + "\n"},
      {"entries only on one side, in the order of the tidy output",
       "", "bind f12 \"record\"\nbind f2 \"vote no\"\n",
       "// ** BINDS\n+" + bind_line("f2", "vote no") + "\n+" + bind_line("f12", "record") + "\n"},
      {"every section, in section order",
       "exec a.cfg\nalias zoom \"fov 30\"\nset skin sarge u\nseta cg_fov 90\nbind f12 record\n",
       "bind f12 record\nbind f2 \"vote no\"\nseta cg_fov 100\nset skin sarge\nalias zoom \"fov 30\"\n"
       "alias z2 x\nexec b.cfg\nexec a.cfg\n",
       "// ** BINDS\n"
       "+" + bind_line("f2", "vote no") + "\n"
       "// ** CONSOLE VARIABLES\n"
       "-" + set_line("cg_fov", "90", "seta") + "\n"
       "+" + set_line("cg_fov", "100", "seta") + "\n"
       "-" + set_line("skin", "sarge") + "u\n"
       "+" + set_line("skin", "sarge") + "\n"
       "// ** ALIASES\n"
       "+\talias\t\"z2\"" + blanks(28) + "\"x\"\n"
       "// ** EXEC CONFIGS\n"
       "+\texec\t\"b.cfg\"\n"},
  };
  // The default options give the widths 20 and 30 that bind_line and set_line assume.
  ordwell::Settings settings;
  ordwell::apply_default_options(settings);
  for (const CompareCase& c : cases) {
    const ordwell::CompareResult result = ordwell::compare_configs(c.a, c.b, settings);
    EXPECT_EQ(result.text, c.diff) << c.what;
    // same must be true exactly when no difference text is produced.
    EXPECT_EQ(result.same, c.diff.empty()) << c.what;
  }
}

// seta = 1 writes seta for a set line, and blanks_sets = 10 moves the value column: cg_fov (6
// bytes) gets 4 blanks.
TEST(CompareConfigs, LinesFollowTheSettings) {
  ordwell::Settings settings;
  ordwell::apply_default_options(settings);
  settings.seta = 1;
  settings.blanks_sets = 10;
  const ordwell::CompareResult result =
      ordwell::compare_configs("set cg_fov 90\n", "set cg_fov 95\n", settings);
  EXPECT_EQ(result.text, "// ** CONSOLE VARIABLES\n"
                         "-\tseta\t\"cg_fov\"" + blanks(4) + "\"90\"\n"
                         "+\tseta\t\"cg_fov\"" + blanks(4) + "\"95\"\n");
}

const std::string kA = "bind MOUSE1 \"+attack\"\nseta cg_fov \"90\"\nbind x \"+jump\"\n";
// The same settings as kA, in a different order, case, quoting and line end, with a trailing
// comment.
const std::string kSameAsA = "bind x +jump\r\nseta CG_FOV 90 // mine\r\nbind mouse1 +attack\r\n";
// Only the mouse1 bind differs from kA.
const std::string kOneBindChanged = "bind x +jump\nseta cg_fov 90\nbind mouse1 +zoom\n";

// Equal settings: status 0, nothing on either stream, and no file written in work_.
TEST_F(CliTest, CompareSameSettingsExitsZeroAndPrintsNothing) {
  write("a.cfg", kA);
  write("b.cfg", kSameAsA);
  const CliResult r = run({"--compare", "a.cfg", "b.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(work_files(), (std::vector<std::string>{"a.cfg", "b.cfg"}));
}

// Differing settings: status 1 with the changes on stdout under "---" and "+++" headers; "-" reads
// the first config from standard input and names it <stdin>. The key shows as mouse1 though kA
// wrote MOUSE1.
TEST_F(CliTest, CompareOneChangedBindGivesOneMinusAndOnePlusLine) {
  write("a.cfg", kA);
  write("b.cfg", kOneBindChanged);
  const std::string changes = "// ** BINDS\n-" + bind_line("mouse1", "+attack") + "\n+" +
                              bind_line("mouse1", "+zoom") + "\n";
  for (const CliRun& how : {CliRun{{"--compare", "a.cfg", "b.cfg"}, "", false, {}, false},
                            CliRun{{"--compare", "-", "b.cfg"}, kA, false, {}, false}}) {
    const CliResult r = run(how);
    EXPECT_EQ(r.status, 1);
    const std::string a_name = how.args[1] == "-" ? "<stdin>" : "a.cfg";
    EXPECT_EQ(r.out, "--- " + a_name + "\n+++ b.cfg\n" + changes);
    EXPECT_EQ(r.err, "");
  }
}

// On a terminal the removed entries are red and the added ones green, as
// diff --color shows them; NO_COLOR and pipes get plain text.
TEST_F(CliTest, CompareColoursOnATerminal) {
  write("a.cfg", kA);
  write("b.cfg", kOneBindChanged);
  const std::vector<std::string> args = {"--compare", "a.cfg", "b.cfg"};
  // TERM=xterm with standard output on a pseudo-terminal, so colour is allowed.
  CliResult r = run(CliRun{args, "", false, {"TERM=xterm"}, true});
  EXPECT_EQ(r.status, 1);
  // The terminal sends CR LF for each LF.
  EXPECT_EQ(r.out, "\x1b[1m--- a.cfg\x1b[m\r\n\x1b[1m+++ b.cfg\x1b[m\r\n// ** BINDS\r\n\x1b[31m-" +
                       bind_line("mouse1", "+attack") + "\x1b[m\r\n\x1b[32m+" +
                       bind_line("mouse1", "+zoom") + "\x1b[m\r\n");
  // A NO_COLOR value or TERM=dumb turns the escape sequences off even on a terminal.
  for (const char* no_colour : {"NO_COLOR=1", "TERM=dumb"}) {
    r = run(CliRun{args, "", false, {"TERM=xterm", no_colour}, true});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.out, "--- a.cfg\r\n+++ b.cfg\r\n// ** BINDS\r\n-")) << no_colour;
    EXPECT_FALSE(contains(r.out, "\x1b")) << no_colour;
  }
}

// A file holding a NUL byte is refused with status 2, naming the offset of the first NUL and then
// the file with its reason.
TEST_F(CliTest, CompareRefusesABinary) {
  write("a.cfg", kA);
  write("b.bin", std::string("MZ\0\0", 4));
  const CliResult r = run({"--compare", "a.cfg", "b.bin"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: Not a text config (NUL byte at offset 2).\n  b.bin: Binary data\n");
}

// An unreadable file also gives 2, which keeps it apart from 1, the status for configs that
// differ.
TEST_F(CliTest, CompareWithAMissingFileExitsTwo) {
  write("a.cfg", kA);
  const CliResult r = run({"--compare", "a.cfg", "nothere.cfg"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(contains(r.err, "Error: Can't open for read.\n  nothere.cfg: ")) << r.err;
}

}  // namespace
}  // namespace ordwell_test
