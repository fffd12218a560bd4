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
