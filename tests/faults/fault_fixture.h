// The fault tests' sandbox and the tools to provoke faults: a file-size
// limit that makes real writes fail, and running a body in a child process,
// as an ordinary user when the suite runs as root.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/sandbox.h"
#include "tests/support/test_support.h"

namespace ordwell_faults {

using ordwell_test::read_everything;
using ordwell_test::read_file;
using ordwell_test::running_as_root;
using ordwell_test::write_file;
using Names = std::vector<std::string>;
using Log = std::vector<std::string>;

// While it lives, no file of this process may grow past `bytes`: a write
// beyond it fails with EFBIG, as on a full disk (SIGXFSZ is ignored so the
// process is not killed). Works for root too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long old_soft_ = 0;
  void (*old_handler_)(int) = nullptr;
};

mode_t mode_of(const std::string& path);

// How a body run in a child process ended.
enum class ChildRun { kRan, kCannotDrop };

class FaultTest : public ordwell_test::SandboxTest {
 protected:
  // Runs body in a child process; what it logs and reports lands in log_
  // and reporter_, and *result holds what it returned. With unprivileged,
  // a child of root first drops to the "nobody" ids (the test directory is
  // opened to it), since permission checks do not hold for root; an
  // ordinary user's child runs as it is. kCannotDrop when that failed.
  ChildRun run_in_child(const std::function<bool()>& body, bool* result, bool unprivileged);
  ChildRun run_unprivileged(const std::function<bool()>& body, bool* result) {
    return run_in_child(body, result, true);
  }
};

}  // namespace ordwell_faults
