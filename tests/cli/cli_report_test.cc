// --report: each noted line with its number, whatever ends the lines.
#include <string>

#include "cli_fixtures.h"
#include "cli_runner.h"

namespace ordwell_test {
namespace {

TEST_F(CliTest, ReportGivesTheLineNumberOfEachNote) {
  write("f.cfg",
        "// my config\r\n"                // 1: a comment
        "bind x \"+attack\"\n"            // 2: replaced by line 6
        "\r\n"                            // 3: blank
        "vid_restart\r"                   // 4: runs after the settings now
        "seta cg_fov\n"                   // 5: no value: sets nothing
        "bind x \"+jump\"; say hi\r\n"     // 6: two commands
        "exec a.cfg b.cfg\n");            // 7: exec takes one file
  const CliResult r = run({"--report", "f.cfg", "-o", "out.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, with_paths(kMissingOptions) + kRunLines +
                       "  4 lines not kept as written: 1 dropped, 1 words ignored, 1 moved, 1 replaced "
                       "(--report lists them)\n"
                       "f.cfg:2: replaced: bind x \"+attack\" (line 6 wins)\n"
                       "f.cfg:4: moved after the settings: vid_restart\n"
                       "f.cfg:5: dropped: seta cg_fov\n"
                       "f.cfg:7: words ignored: exec a.cfg b.cfg\n");
}

// The man page's --report example is what the program prints for a config
// with those lines: vid_restart at line 12, cg_fov at line 40 and again at
// line 212, settings elsewhere.
TEST_F(CliTest, ManPageReportExampleIsWhatTheProgramPrints) {
  const std::string man = read_file(std::string(ORDWELL_EXAMPLES_DIR) + "/../docs/ordwell-cli.1");
  const std::string command = "$ ordwell\\-cli \\-q \\-\\-report q3config.cfg\n";
  const std::size_t start = man.find(command);
  ASSERT_NE(start, std::string::npos) << "the example's command";
  const std::size_t lines = start + command.size();
  std::string example = man.substr(lines, man.find(".fi\n", lines) - lines);
  for (std::size_t at; (at = example.find("\\-")) != std::string::npos;) example.erase(at, 1);

  std::string config;
  for (int line = 1; line <= 260; ++line) {
    if (line == 12) {
      config += "vid_restart\r\n";
    } else if (line == 40) {
      config += "seta cg_fov \"100\"\r\n";
    } else if (line == 212) {
      config += "seta cg_fov \"110\"\r\n";
    } else {
      config += "seta cg_x" + std::to_string(line) + " \"1\"\r\n";
    }
  }
  write("q3config.cfg", config);
  const CliResult r = run({"-q", "--report", "q3config.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, example);
}

// With keep_comments off, the summary counts the comment lines left out.
TEST_F(CliTest, SummaryCountsCommentLinesLeftOut) {
  write("o.txt", "[options]\r\nkeep_comments = 0\r\n");
  write("c.cfg", "// mine\nseta a 1 // why\nbind x y\n");
  const CliResult r = run({"--options", "o.txt", "c.cfg", "-o", "out.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(contains(r.err, "  2 comment lines left out\n")) << r.err;
  EXPECT_FALSE(contains(read("out.cfg"), "why"));
}

}  // namespace
}  // namespace ordwell_test
