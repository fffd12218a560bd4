// Runs a private copy of the built ordwell-cli in a scratch directory, with
// HOME and XDG_CONFIG_HOME in the scratch directory too, so that whichever
// cfg_options.txt it uses (beside the program or in the user's folder) is
// the test's own.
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
  // "NAME=value" sets a variable, "NAME" removes it (after the defaults).
  std::vector<std::string> env;
  // Standard output is a terminal (a pseudo-terminal read by the test);
  // its line ends come back as the terminal sends them (CR LF).
  bool stdout_terminal = false;
};

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh_work(); }
  // A new, empty work_ with its own program copy (the old one goes).
  void fresh_work();

  // Runs the program with these arguments in work_ (empty standard input).
  CliResult run(const std::vector<std::string>& args) const { return run(CliRun{args, "", false, {}, false}); }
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
  // The options file that the program uses when none sits beside it
  // ($XDG_CONFIG_HOME/ordwell/cfg_options.txt of the runs).
  std::string user_options() const;
  // The XDG_CONFIG_HOME of the runs (not created).
  std::string config_home() const;
  // text with "@CONFIG@" as config_home() and "@WORK@" as work_.
  std::string with_paths(std::string text) const;

  std::unique_ptr<ScopedTempDir> root_;  // work_ and the captured output
  std::string work_;                     // the program copy lives here; also the current dir

 private:
  CliResult start(const std::vector<std::string>& argv, const CliRun& how) const;
};

}  // namespace ordwell_test
