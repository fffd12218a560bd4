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
                       "  4 lines not kept as written (--report lists them)\n"
                       "f.cfg:2: replaced: bind x \"+attack\" (line 6 wins)\n"
                       "f.cfg:4: moved after the settings: vid_restart\n"
                       "f.cfg:5: dropped: seta cg_fov\n"
                       "f.cfg:7: words ignored: exec a.cfg b.cfg\n");
}

}  // namespace
}  // namespace ordwell_test
