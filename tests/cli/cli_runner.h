// Runs a private copy of the built ordwell-cli in a scratch directory, so
// that its cfg_options.txt (kept beside the program) is the test's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace ordwell_test {

struct CliResult {
  int status = -1;  // exit status, -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// How a run is started.
struct CliRun {
  std::vector<std::string> args;  // after the program name
  std::string input;              // fed to standard input
  // Run as the "nobody" user when the test runs as root, so that file
  // permissions count (root passes them all).
  bool unprivileged = false;
};

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh_work(); }
  // A new, empty work_ with its own program copy (the old one goes).
  void fresh_work();

  // Runs the program with these arguments in work_ (empty standard input).
  CliResult run(const std::vector<std::string>& args) const { return run(CliRun{args, "", false}); }
  CliResult run(const CliRun& how) const;
  // Runs `sh -c command` in work_, so that the shell expands patterns as
  // for a player; "ordwell-cli" is on PATH.
  CliResult run_shell(const std::string& command) const;
  // True when the last unprivileged run could not drop to the ordinary user.
  static bool cannot_drop(const CliResult& r);

  // Paths relative to work_ unless absolute.
  std::string path(const std::string& name) const;
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // The names in work_, without the program itself.
  std::vector<std::string> work_files() const;

  std::unique_ptr<ScopedTempDir> root_;  // work_ and the captured output
  std::string work_;                     // the program copy lives here; also the current dir

 private:
  CliResult start(const std::vector<std::string>& argv, const std::string& input,
                  bool unprivileged) const;
};

}  // namespace ordwell_test
