// A clean slate for every fault test: fresh settings and engine state, a
// private directory, recorders for the log and for save errors, and the
// tools to provoke faults (a file-size limit that makes real writes fail,
// permission changes, a check for running as root).
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "common/progress_log.h"
#include "options/options_file.h"

namespace ordwell_faults {

class RecordingLog : public ordwell::ProgressLog {
 public:
  void append(const char* text) override { messages.emplace_back(text); }
  std::vector<std::string> messages;
};

class RecordingReporter : public ordwell::SaveErrorReporter {
 public:
  void report(const char* text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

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

// How a body run by run_unprivileged ended.
enum class Unprivileged { kRan, kCannotDrop };

class FaultTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  const std::string& dir() const { return dir_; }
  // Names in a directory of the test (default: its top), sorted.
  std::vector<std::string> entries(const std::string& sub = "") const;

  // Runs a conversion with an output buffer that has room for any name.
  bool convert(const std::string& input, const std::string& output);

  // Permission checks do not hold for root. Runs body as an ordinary user:
  // when the test runs as root, in a child process that first drops to the
  // "nobody" ids (the test directory is opened to it); otherwise right here.
  // What the body logs and reports lands in log_ and reporter_ either way,
  // and *result holds what it returned.
  Unprivileged run_unprivileged(const std::function<bool()>& body, bool* result);

  RecordingLog log_;
  RecordingReporter reporter_;

 private:
  std::string dir_;
  ordwell::ProgressLog* previous_log_ = nullptr;
  ordwell::SaveErrorReporter* previous_reporter_ = nullptr;
};

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);
mode_t mode_of(const std::string& path);

}  // namespace ordwell_faults
