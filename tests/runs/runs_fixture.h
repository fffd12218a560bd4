// The run tests' names for the shared sandbox and test helpers.
#pragma once

#include <string>
#include <vector>

#include "tests/support/sandbox.h"
#include "tests/support/test_support.h"

namespace ordwell_runs_test {

using ordwell_test::read_file;
using ordwell_test::write_file;
using Names = std::vector<std::string>;
using Log = std::vector<std::string>;

// The shared sandbox: settings as without an options file, a recording
// log, a temporary directory, runs of the record on its files.
using RunsTest = ordwell_test::SandboxTest;

}  // namespace ordwell_runs_test
