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
        "vid_restart\r"                   // 4: stores nothing
        "seta cg_fov 90 junk words\n"     // 5: "junk" is read as the flag, "words" is not
        "bind x \"+jump\"; say hi\r\n");  // 6: a second command, and words after the value
  const CliResult r = run({"--report", "f.cfg", "-o", "out.cfg"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, with_paths(kMissingOptions) + kRunLines +
                       "  4 lines not kept as written (--report lists them)\n"
                       "f.cfg:2: replaced: bind x \"+attack\" (line 6 wins)\n"
                       "f.cfg:4: dropped: vid_restart\n"
                       "f.cfg:5: words ignored: seta cg_fov 90 junk words\n"
                       "f.cfg:6: several commands: bind x \"+jump\"; say hi\n"
                       "f.cfg:6: words ignored: bind x \"+jump\"; say hi\n");
}

}  // namespace
}  // namespace ordwell_test
