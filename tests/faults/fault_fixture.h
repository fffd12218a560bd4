// A clean slate for every fault test: its own settings, log, save-error
// recorder and temporary directory, and the tools to provoke faults (a
// file-size limit that makes real writes fail, running a body in a child
// process, as an ordinary user when the suite runs as root).
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "common/settings.h"
#include "platform/file_writer.h"
#include "tests/support/test_support.h"

namespace ordwell_faults {

using ordwell_test::read_file;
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

bool running_as_root();

// Everything a descriptor delivers until its writers are gone.
std::string read_everything(int fd);
mode_t mode_of(const std::string& path);

// How a body run in a child process ended.
enum class ChildRun { kRan, kCannotDrop };

class FaultTest : public ::testing::Test {
 protected:
  FaultTest();

  std::string path(const std::string& name) const { return dir_.path(name); }
  const std::string& dir() const { return dir_.path(); }
  // Names in a directory of the test (default: its top), sorted.
  Names entries(const std::string& sub = "") const;

  // Runs a conversion file to file, as the window's Generate does.
  bool convert(const std::string& input, const std::string& output,
               ordwell::FileWriter& writer = ordwell::system_file_writer());

  // Runs body in a child process; what it logs and reports lands in log_
  // and reporter_, and *result holds what it returned. With unprivileged,
  // a child of root first drops to the "nobody" ids (the test directory is
  // opened to it), since permission checks do not hold for root; an
  // ordinary user's child runs as it is. kCannotDrop when that failed.
  ChildRun run_in_child(const std::function<bool()>& body, bool* result, bool unprivileged);
  ChildRun run_unprivileged(const std::function<bool()>& body, bool* result) {
    return run_in_child(body, result, true);
  }

  ordwell::Settings settings_;
  ordwell_test::RecordingLog log_;
  ordwell_test::RecordingReporter reporter_;

 private:
  ordwell_test::ScopedTempDir dir_;
};

}  // namespace ordwell_faults
