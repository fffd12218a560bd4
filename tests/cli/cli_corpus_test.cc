// Every real game config of the corpus through the command line: each run
// succeeds on its own and reports the four stages.
#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace ordwell_test {
namespace {

namespace fs = std::filesystem;

TEST_F(CliTest, EveryCorpusConfigConverts) {
  std::vector<std::string> files;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(ORDWELL_CORPUS_DIR, ignored)) {
    if (entry.path().extension() == ".cfg") files.push_back(entry.path().string());
  }
  if (files.empty()) GTEST_SKIP() << "no corpus of game configs at " << ORDWELL_CORPUS_DIR;
  const std::string expected_log =
      "Couldn't find file 'cfg_options.txt', using default options.\n"
      "Openning files...Done.\n"
      "Reading from config...Done.\n"
      "Writing to config...Done.\n"
      "Closing files...Done. Success!\n";
  for (const std::string& file : files) {
    CliResult r = run({file, "out.cfg"});
    EXPECT_EQ(r.status, 0) << file;
    EXPECT_EQ(r.err, expected_log) << file;
    const std::string output = read_file("out.cfg");
    const std::string end = "// End Of File \r\n \r\n";
    ASSERT_GE(output.size(), end.size()) << file;
    EXPECT_EQ(output.substr(output.size() - end.size()), end) << file;
  }
}

}  // namespace
}  // namespace ordwell_test
