// Shared set-up for the engine tests: a clean engine and settings, a log that
// records every appended text, a private temporary directory, and helpers to
// capture what the writers put into an output file.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/progress_log.h"
#include "engine/entry_list.h"
#include "engine/output_file.h"

namespace ordwell_test {

// Keeps each appended text as its own element, so tests can check the exact
// sequence of messages.
class RecordingLog : public ordwell::ProgressLog {
 public:
  void append(const char* text) override { messages.emplace_back(text); }
  std::vector<std::string> messages;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A path inside this test's own temporary directory.
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  const std::string& dir() const { return dir_; }

  // Converts input into output (a path buffer of kOutputPathSize bytes).
  bool convert(const std::string& input, const std::string& output);

  RecordingLog log_;

 private:
  ordwell::ProgressLog* previous_log_ = nullptr;
  std::string dir_;
};

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
std::vector<std::string> list_directory(const std::string& path);

// Runs fn with an OutputFile over a scratch file and returns the bytes that
// fn wrote.
template <typename Fn>
std::string capture_output(Fn fn) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) {
    ADD_FAILURE() << "tmpfile() failed";
    return std::string();
  }
  {
    ordwell::OutputFile out(file);
    fn(out);
  }
  std::fflush(file);
  std::rewind(file);
  std::string bytes;
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  std::fclose(file);
  return bytes;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;
// The pairs of a list in chain order.
Pairs entries_of(const ordwell::EntryList& list);

// The fixed pieces of the output document, spelled out once.
std::string banner(const std::string& title);
std::string title_line(const std::string& title);
std::string blanks(std::size_t count);
extern const char kBlankLine[];  // " \r\n"
std::string end_block();        // the two blank lines, end marker, blank line

}  // namespace ordwell_test
