// A clean slate for every options-file test: fresh settings and engine
// state, a private directory for cfg_options.txt, and recorders for the log
// and for save errors.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/progress_log.h"
#include "options/options_file.h"

namespace ordwell_test {

class RecordingLog : public ordwell::ProgressLog {
 public:
  void append(const char* text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

class RecordingReporter : public ordwell::SaveErrorReporter {
 public:
  void report(const char* text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

// Names parameterised cases after their "name" field.
struct CaseName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& param_info) const {
    return param_info.param.name;
  }
};

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes bytes to the options file (or another file of the directory).
  void write_options(const std::string& bytes) const;
  void write_file(const std::string& path, const std::string& bytes) const;
  std::string read_file(const std::string& path) const;
  std::string read_options() const { return read_file(options_path_); }
  // Names of the entries of the test directory, sorted.
  std::vector<std::string> dir_entries() const;
  // The prefix list as a vector, for comparisons.
  static std::vector<std::string> prefixes();

  std::string dir_;
  std::string options_path_;
  RecordingLog log_;
  RecordingReporter reporter_;
};

}  // namespace ordwell_test
