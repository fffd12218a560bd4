// Runs a private copy of the built ordwell-cli in a scratch directory, so
// that its cfg_options.txt (kept beside the program) is the test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ordwell_test {

struct CliResult {
  int status = -1;  // exit status, -1 when the program did not exit normally
  std::string out;
  std::string err;
};

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the program with these arguments in work_.
  CliResult run(const std::vector<std::string>& args) const;

  // Paths relative to work_ unless absolute.
  std::string path(const std::string& name) const;
  void write_file(const std::string& name, const std::string& bytes) const;
  std::string read_file(const std::string& name) const;
  bool exists(const std::string& name) const;

  std::string root_;  // work_ and the captured output
  std::string work_;  // the program copy lives here; also the current dir
};

}  // namespace ordwell_test
