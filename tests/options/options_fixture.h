// A clean slate for every options-file test: its own settings record (as at
// start-up: the default intro, an empty prefix list), log and save-error
// recorder, and a private directory for cfg_options.txt.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settings.h"
#include "options/options_file.h"
#include "tests/support/test_support.h"

namespace ordwell_test {

// Names parameterised cases after their "name" field.
struct CaseName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& param_info) const {
    return param_info.param.name;
  }
};

class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest();

  ordwell::OptionsFileStatus load() { return ordwell::load_options(settings_, log_); }
  bool save() {
    return ordwell::save_options(settings_, ordwell::OptionsFileStatus::kLoaded, reporter_);
  }
  void write_options(const std::string& bytes) const { write_file(options_path_, bytes); }
  std::string read_options() const { return read_file(options_path_); }
  // The prefix list as a vector, for comparisons.
  std::vector<std::string> prefixes() const;
  // A fresh record (as at start-up) reading the same file.
  void restart();

  ScopedTempDir dir_;
  std::string options_path_;
  ordwell::Settings settings_;
  RecordingLog log_;
  RecordingReporter reporter_;
};

}  // namespace ordwell_test
