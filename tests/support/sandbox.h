// A clean slate for each test: its own settings record, a log and a
// save-error recorder that keep every text, and a private temporary
// directory (removed with everything in it), with the options file of the
// record inside it; runs of the record on files of the directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settings.h"
#include "options/options_file.h"
#include "platform/file_reader.h"
#include "platform/file_writer.h"
#include "runs/config_run.h"
#include "tests/support/test_support.h"

namespace ordwell_test {

class SandboxTest : public ::testing::Test {
 protected:
  // The settings a front end has after load_options found no options file:
  // the default options and the built-in prefixes (no "Failed to load"
  // message; tests of the empty list clear them again).
  SandboxTest();

  // A path inside the directory; the directory itself.
  std::string path(const std::string& name) const { return dir_.path(name); }
  const std::string& dir() const { return dir_.path(); }
  // Names in a folder of the directory (default: its top), sorted.
  std::vector<std::string> entries(const std::string& sub = "") const;

  // One run of request with settings_ into log_; true on "Done. Success!".
  bool run(const ordwell::RunRequest& request,
           ordwell::FileWriter& writer = ordwell::system_file_writer(),
           ordwell::FileReader& reader = ordwell::system_file_reader());
  bool run(const ordwell::RunRequest& request, ordwell::FileReader& reader) {
    return run(request, ordwell::system_file_writer(), reader);
  }
  // File to file, as the window's Generate runs it ("" output: derived).
  bool convert(const std::string& input, const std::string& output,
               ordwell::FileWriter& writer = ordwell::system_file_writer());

  // The record's options file becomes name in the directory.
  void use_options_file(const std::string& name = "cfg_options.txt");
  // A fresh record as at start-up, before any options file is read (the
  // default intro, no prefixes, every option 0), whose options file is
  // options_name in the directory.
  void start_up(const std::string& options_name = "cfg_options.txt");
  ordwell::OptionsFileStatus load() { return ordwell::load_options(settings_, log_); }
  bool save(ordwell::OptionsFileStatus loaded = ordwell::OptionsFileStatus::kLoaded,
            ordwell::FileWriter& writer = ordwell::system_file_writer()) {
    return ordwell::save_options(settings_, loaded, reporter_, writer);
  }
  void write_options(const std::string& bytes) const { write_file(options_path_, bytes); }
  std::string read_options() const { return read_file(options_path_); }
  // The prefix list as a vector, for comparisons.
  std::vector<std::string> prefixes() const;

 private:
  ScopedTempDir dir_;  // first: the paths below lie in it

 protected:
  ordwell::Settings settings_;
  RecordingLog log_;
  RecordingReporter reporter_;
  std::string options_path_;  // set by use_options_file and start_up
};

// The sandbox as at start-up, before the options file is read.
class StartUpTest : public SandboxTest {
 protected:
  StartUpTest() { start_up(); }
};

}  // namespace ordwell_test
