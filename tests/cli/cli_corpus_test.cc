// Every real game config of the corpus through the command line: each run
// succeeds on its own and reports the four stages, with the size note for
// a new config over the oldest engines' command buffer.
#include <string>

#include "cli_fixtures.h"
#include "cli_runner.h"

namespace ordwell_test {
namespace {

TEST_F(CliTest, EveryCorpusConfigConverts) {
  const std::vector<std::string> files = corpus_files();
  if (files.empty()) GTEST_SKIP() << "no corpus of game configs (set ORDWELL_CORPUS_DIR)";
  for (const std::string& file : files) {
    CliResult r = run({file, "-o", "out.cfg"});
    EXPECT_EQ(r.status, 0) << file;
    const std::string output = read("out.cfg");
    std::string stages = kRunLines;
    if (output.size() > 16384) {
      stages.insert(stages.find("Closing"), "Note: the new config is " + std::to_string(output.size()) +
                                                " bytes. Quake 3 1.32 and RTCW run no config over 16,384 "
                                                "bytes, id Quake 2 and Quake 1 none over 8,192 (their modern "
                                                "ports take 128 KiB); lower value columns make it smaller.\n");
    }
    EXPECT_EQ(r.err.rfind(with_paths(kMissingOptions) + stages, 0), 0u) << file << "\n" << r.err;
    const std::string end = "// End Of File \r\n \r\n";
    ASSERT_GE(output.size(), end.size()) << file;
    EXPECT_EQ(output.substr(output.size() - end.size()), end) << file;
  }
}

}  // namespace
}  // namespace ordwell_test
