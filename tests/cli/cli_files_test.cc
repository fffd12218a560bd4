// Files and streams as players use them: a stream gives the same bytes as
// the file conversion, a shell pattern of several configs converts each and
// changes none, and --in-place never costs a file it cannot replace.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/cli/cli_fixtures.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/child_process.h"

namespace ordwell_test {
namespace {

TEST_F(CliTest, StreamGivesTheBytesOfTheFileConversion) {
  std::vector<std::string> configs = corpus_files();
  configs.insert(configs.begin(), std::string(ORDWELL_EXAMPLES_DIR) + "/q3config.cfg");
  for (const std::string& config : configs) {
    const std::string bytes = read_file(config);
    ASSERT_FALSE(bytes.empty()) << config;
    const CliResult file_run = run({config, "-o", "out.cfg"});
    ASSERT_EQ(file_run.status, 0) << config << "\n" << file_run.err;
    const std::string expected = read("out.cfg");
    const CliResult stream = run(CliRun{{"-q", "-"}, bytes, false, {}, false});
    EXPECT_EQ(stream.status, 0) << config;
    EXPECT_EQ(stream.err, "") << config;
    EXPECT_TRUE(stream.out == expected) << config << ": the stream differs from the file";
    if (config == configs.front()) {
      const CliResult to_stdout = run({"-q", config, "-o", "-"});
      EXPECT_TRUE(to_stdout.out == expected) << config << ": -o - differs from the file";
    }
  }
}

// A group large enough for its sort to report, with a cycle among its
// names: the sort is a line of the progress on stderr, and -q leaves it out.
TEST_F(CliTest, LongSortIsALineOfTheProgress) {
  std::string config = "seta cg_chatBeep 1\nseta cg_draw2D 1\n";
  for (int i = 0; i < 4098; ++i) config += "seta cg_ch" + std::to_string(i) + " 1\n";
  write("long.cfg", config);
  const CliResult r = run({"long.cfg", "-o", "out.cfg"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.err, "Reading from config...Done.\nSorting 4100 keys... 10% 20% 30% 40% 50% "
                              "60% 70% 80% 90% Done.\nWriting to config...Done.\n"))
      << r.err;
  const CliResult quiet = run({"-q", "long.cfg", "-o", "quiet.cfg"});
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(read("quiet.cfg"), read("out.cfg"));
}

TEST_F(CliTest, PatternOfTwoConfigsConvertsBothAndChangesNeither) {
  const std::string second = "bind y \"+jump\"\r\n";
  write("a.cfg", kInput);
  write("b.cfg", second);
  const CliResult r = run_shell("ordwell-cli *.cfg");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read("a.cfg"), kInput);
  EXPECT_EQ(read("b.cfg"), second);
  EXPECT_TRUE(contains(read("a_a.cfg"), kSetLine));
  EXPECT_TRUE(contains(read("a_b.cfg"), "\tbind\t\"y\"" + std::string(19, ' ') + "\"+jump\" \r\n"));
  EXPECT_FALSE(contains(read("a_b.cfg"), "cg_fov"));
  EXPECT_EQ(work_files(), (std::vector<std::string>{"a.cfg", "a_a.cfg", "a_b.cfg", "b.cfg"}));
}

TEST_F(CliTest, InPlaceOnAReadOnlyFileFailsCleanly) {
  write("ro.cfg", kInput);
  write("ok.cfg", kInput);
  ASSERT_EQ(chmod(path("ro.cfg").c_str(), 0444), 0);
  if (running_as_root()) {
    // The ordinary user owns the folder and both files: only the file's
    // own mode stands in the way, as for a player.
    for (const std::string name : {"", "ro.cfg", "ok.cfg"}) {
      ASSERT_EQ(chown(path(name.empty() ? work_ : name).c_str(), kNobody, kNobody), 0);
    }
  }
  const CliResult r = run(CliRun{{"-i", "ro.cfg", "ok.cfg"}, "", true, {}, false});
  if (cannot_drop(r)) GTEST_SKIP() << "cannot run as an ordinary user here";
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(contains(r.err, "==> ro.cfg <==\nOpenning files...Error: Can't open for write.\n  ro.cfg: "))
      << r.err;
  EXPECT_EQ(read("ro.cfg"), kInput);
  struct stat st {};
  ASSERT_EQ(stat(path("ro.cfg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  EXPECT_TRUE(contains(read("ok.cfg"), kSetLine));  // the next file still converts
  EXPECT_EQ(work_files(), (std::vector<std::string>{"ok.cfg", "ro.cfg"}));  // no temporary file left
}

TEST_F(CliTest, StandardInputPastTheInputLimitIsRefused) {
  // Faster than feeding 256 MiB: /dev/zero never ends.
  const CliResult r = run_shell("ordwell-cli - < /dev/zero");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(contains(r.err, "Reading from config...Error: Can't read input file.\n")) << r.err;
}

}  // namespace
}  // namespace ordwell_test
