// ordwell-cli as a user runs it: exit statuses, what stderr shows, the files
// it writes and the options file it reads (and only on request writes).
#include <sys/stat.h>

#include <string>
#include <vector>

#include "cli_runner.h"
#include "options/default_layout.h"

namespace ordwell_test {
namespace {

// Ends every usage error, after the "ordwell-cli: <reason>" line.
constexpr char kHint[] = "usage: ordwell-cli [options] INPUT [OUTPUT] (try --help)\n";
// First stderr line whenever no options file is found; the stage lines follow it.
constexpr char kMissingOptions[] =
    "Couldn't find file 'cfg_options.txt', using default options.\n";
// Printed in place of kMissingOptions when an options file is read, whether or not it holds
// anything.
constexpr char kLoadedOptions[] = "Options file 'cfg_options.txt' successfully loaded.\n";
// The four stage lines of a run that succeeds, in this order; a failing run stops partway through
// one of them.
constexpr char kRunLines[] =
    "Openning files...Done.\n"
    "Reading from config...Done.\n"
    "Writing to config...Done.\n"
    "Closing files...Done. Success!\n";

// Two lines with CR LF ends: one set and one bind, converted by every conversion test below.
constexpr char kInput[] = "seta cg_fov \"90\"\r\nbind x \"+attack\"\r\n";
// cg_fov is 6 bytes: 24 blanks up to the default column of 30.
const std::string kSetLine = "\tset\t\"cg_fov\"" + std::string(24, ' ') + "\"90\" \r\n";
// x is 1 byte: 19 blanks up to the default bind column of 20.
const std::string kBindLine = "\tbind\t\"x\"" + std::string(19, ' ') + "\"+attack\" \r\n";
// kSetLine with seta in place of set: what the output holds when the options turn seta on and list
// the cg_ prefix.
const std::string kSetaLine = "\tseta\t\"cg_fov\"" + std::string(24, ' ') + "\"90\" \r\n";

// An empty part is always found, since find("") returns 0.
bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Arguments after the program name, and the reason that must follow "ordwell-cli: " on stderr.
struct UsageCase {
  std::vector<std::string> args;
  std::string why;
};

// Each case must exit 2, print nothing on stdout and exactly the reason line plus kHint on stderr;
// the check after the loop shows that none of the five runs created the default options file.
TEST_F(CliTest, UsageErrorsExitWithTwoAndAHint) {
  const UsageCase cases[] = {
      {{}, "missing INPUT"},
      {{"-q"}, "missing INPUT"},
      {{"--bogus", "in.cfg"}, "unknown option '--bogus'"},
      {{"a.cfg", "b.cfg", "c.cfg"}, "too many arguments"},
      {{"in.cfg", "--options"}, "--options needs a FILE"},
  };
  for (const UsageCase& c : cases) {
    CliResult r = run(c.args);
    EXPECT_EQ(r.status, 2) << c.why;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ordwell-cli: " + c.why + "\n" + kHint);
  }
  EXPECT_FALSE(exists("cfg_options.txt"));
}

TEST_F(CliTest, VersionGoesToStdout) {
  CliResult r = run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "ordwell-cli 2.1\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, HelpNamesOptionsAndTheOptionsFile) {
  CliResult r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // rfind with position 0 only matches at the very start, so the usage line must open stdout.
  EXPECT_EQ(r.out.rfind("usage: ordwell-cli [options] INPUT [OUTPUT]\n", 0), 0u);
  for (const char* part : {"--options FILE", "--save-options", "--quiet", "--version", "exit status"}) {
    EXPECT_TRUE(contains(r.out, part)) << part;
  }
  // The default options path shown is beside the program copy, which lives in work_.
  EXPECT_TRUE(contains(r.out, work_ + "/cfg_options.txt"));
  EXPECT_FALSE(exists("cfg_options.txt"));
}

// Progress goes to stderr only; stdout stays empty.
TEST_F(CliTest, ConvertsAndReportsEachStage) {
  write_file("in.cfg", kInput);
  CliResult r = run({"in.cfg", "out.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, std::string(kMissingOptions) + kRunLines);
  const std::string output = read_file("out.cfg");
  EXPECT_TRUE(contains(output, kSetLine));
  EXPECT_TRUE(contains(output, kBindLine));
  EXPECT_FALSE(exists("cfg_options.txt"));  // never written unasked
}

// The output file already holds "kept" and must be left as it is; the error follows "Openning
// files..." on the same line and the status is 1.
TEST_F(CliTest, MissingInputFails) {
  write_file("out.cfg", "kept");
  CliResult r = run({"nothere.cfg", "out.cfg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, std::string(kMissingOptions) + "Openning files...Error: Can't open for read.\n");
  EXPECT_EQ(read_file("out.cfg"), "kept");
}

// An empty INPUT is not a usage error: the status is 1, not 2, and no stage line is printed.
TEST_F(CliTest, EmptyInputPathFails) {
  CliResult r = run({""});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, std::string(kMissingOptions) + "Error: Select the input config file.\n");
}

// Without OUTPUT the new file is the input name with "a_" in front, in the input's folder:
// sub/q3config.cfg gives sub/a_q3config.cfg.
TEST_F(CliTest, OutputNameIsDerivedBesideTheInput) {
  ASSERT_EQ(mkdir(path("sub").c_str(), 0700), 0);
  write_file("sub/q3config.cfg", kInput);
  CliResult r = run({"sub/q3config.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, std::string(kMissingOptions) +
                       "No output config file name was selected, generating...Done.\n" + kRunLines);
  EXPECT_TRUE(contains(read_file("sub/a_q3config.cfg"), kSetLine));
}

// After "--" both words are taken as paths, so "-in.cfg" is not rejected as an unknown option.
TEST_F(CliTest, DoubleDashLetsAPathStartWithADash) {
  write_file("-in.cfg", kInput);
  CliResult r = run({"--", "-in.cfg", "-out.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(contains(read_file("-out.cfg"), kSetLine));
}

// Quiet silences stderr for a success and a failure alike, while the statuses stay 0 and 1.
TEST_F(CliTest, QuietPrintsNothingButKeepsTheStatus) {
  write_file("in.cfg", kInput);
  CliResult ok = run({"-q", "in.cfg", "out.cfg"});
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.err, "");
  EXPECT_TRUE(exists("out.cfg"));
  CliResult failed = run({"--quiet", "nothere.cfg"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "");
}

// Options with "seta = 1" and the cg_ prefix turn set into seta; without --save-options the file
// stays byte for byte as written.
TEST_F(CliTest, OptionsFileChangesTheOutputAndIsNotRewritten) {
  write_file("in.cfg", kInput);
  const std::string options = "[options]\r\nseta = 1\r\n[prefixes]\r\ncg_\r\n";
  write_file("my.txt", options);
  CliResult r = run({"--options", "my.txt", "in.cfg", "out.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, std::string(kLoadedOptions) + kRunLines);
  EXPECT_TRUE(contains(read_file("out.cfg"), kSetaLine));
  EXPECT_EQ(read_file("my.txt"), options);
}

// Without --options, cfg_options.txt in work_ is read; LF ends and "seta=1" without blanks load
// too.
TEST_F(CliTest, DefaultOptionsFileLivesBesideTheProgram) {
  write_file("in.cfg", kInput);
  write_file("cfg_options.txt", "[options]\nseta=1\n[prefixes]\ncg_\n");
  CliResult r = run({"in.cfg", "out.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, std::string(kLoadedOptions) + kRunLines);
  EXPECT_TRUE(contains(read_file("out.cfg"), kSetaLine));
  EXPECT_EQ(read_file("cfg_options.txt"), "[options]\nseta=1\n[prefixes]\ncg_\n");
}

// An empty file still counts as loaded; the missing prefixes are reported inside the reading
// stage, whose "Done." then comes on its own line.
TEST_F(CliTest, OptionsWithoutPrefixesLeaveThemToTheConversion) {
  write_file("in.cfg", kInput);
  write_file("my.txt", "");
  CliResult r = run({"--options", "my.txt", "in.cfg", "out.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, std::string(kLoadedOptions) +
                       "Openning files...Done.\n"
                       "Reading from config...\n"
                       "Failed to load prefixes, using default...Done.\n"
                       "Writing to config...Done.\n"
                       "Closing files...Done. Success!\n");
}

// --save-options without INPUT is not a usage error: it writes the default layout to
// cfg_options.txt beside the program and exits 0.
TEST_F(CliTest, SaveOptionsAloneWritesTheDefaultLayout) {
  CliResult r = run({"--save-options"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, kMissingOptions);
  EXPECT_EQ(read_file("cfg_options.txt"), kDefaultOptionsFile);
}

// Saving rewrites the given file in the default layout; the SETA=1 read from it shows up as the
// lower-case seta line, and every other line is as in the default.
TEST_F(CliTest, SaveOptionsNormalisesTheGivenFile) {
  write_file("my.txt", "[options]\r\nSETA=1\r\n");
  CliResult r = run({"--options", "my.txt", "--save-options"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, kLoadedOptions);
  std::string expected = kDefaultOptionsFile;
  // The default layout holds seta as this one line, which the expected text swaps for the value 1.
  const std::string off = "seta = 0 \r\n";
  expected.replace(expected.find(off), off.size(), "seta = 1 \r\n");
  EXPECT_EQ(read_file("my.txt"), expected);
}

// Options are still saved when the conversion fails with status 1; new.txt did not exist, so it
// gets the default layout.
TEST_F(CliTest, SaveOptionsAlsoAfterAFailedConversion) {
  CliResult r = run({"--options", "new.txt", "--save-options", "nothere.cfg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(read_file("new.txt"), kDefaultOptionsFile);
}

// Mode 0444 makes the file read-only: the conversion still writes out.cfg, but the failed save
// turns the status into 1 and leaves the file as it was.
TEST_F(CliTest, ReadOnlyOptionsFileIsKeptAndFailsTheRun) {
  write_file("in.cfg", kInput);
  const std::string options = "[options]\r\nseta = 1\r\n[prefixes]\r\ncg_\r\n";
  write_file("ro.txt", options);
  ASSERT_EQ(chmod(path("ro.txt").c_str(), 0444), 0);
  // Passed as an absolute path, which the message then prints on a line of its own.
  const std::string ro = path("ro.txt");
  CliResult r = run({"--options", ro, "--save-options", "in.cfg", "out.cfg"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, std::string(kLoadedOptions) + kRunLines + "Failed to open\n" + ro +
                       "\nfor write, can't save options.\n");
  EXPECT_EQ(read_file("ro.txt"), options);
  EXPECT_TRUE(exists("out.cfg"));
}

}  // namespace
}  // namespace ordwell_test
