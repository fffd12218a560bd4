// A clean slate for every run test: the settings a front end has without an
// options file, a recording log and a temporary directory of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settings.h"
#include "platform/file_reader.h"
#include "platform/file_writer.h"
#include "runs/config_run.h"
#include "tests/support/test_support.h"

namespace ordwell_runs_test {

using ordwell_test::read_file;
using ordwell_test::write_file;
using Names = std::vector<std::string>;
using Log = std::vector<std::string>;

class RunsTest : public ::testing::Test {
 protected:
  RunsTest();

  std::string path(const std::string& name) const { return dir_.path(name); }
  const std::string& dir() const { return dir_.path(); }
  // Names in a directory of the test (default: its top), sorted.
  Names entries(const std::string& sub = "") const;

  // One run of request with settings_ into log_.
  bool run(const ordwell::RunRequest& request,
           ordwell::FileReader& reader = ordwell::system_file_reader());
  // File to file, as the window's Generate runs it ("" output: derived).
  bool convert(const std::string& input, const std::string& output,
               ordwell::FileReader& reader = ordwell::system_file_reader());

  ordwell::Settings settings_;
  ordwell_test::RecordingLog log_;

 private:
  ordwell_test::ScopedTempDir dir_;
};

}  // namespace ordwell_runs_test
