// What every test suite shares: a log that records each appended text, a
// private temporary directory, and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/progress_log.h"
#include "options/options_file.h"

namespace ordwell_test {

// Keeps each appended text as its own element, so tests can check the exact
// sequence of messages.
class RecordingLog : public ordwell::ProgressLog {
 public:
  void append(const char* text) override { messages.emplace_back(text); }
  std::string joined() const;
  std::vector<std::string> messages;
};

// Keeps each save error that save_options reports.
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

// A directory of its own for one test, removed with everything in it when
// the object goes.
class ScopedTempDir {
 public:
  ScopedTempDir();
  ~ScopedTempDir();
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;
  const std::string& path() const { return path_; }
  // A path inside the directory.
  std::string path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
std::vector<std::string> list_directory(const std::string& path);

// The folder of real game configs (ORDWELL_CORPUS_DIR), or "" when it is
// not there (a user's clone): corpus tests skip then.
std::string corpus_dir();
// The .cfg files of the corpus, sorted by name.
std::vector<std::string> corpus_files();

}  // namespace ordwell_test
