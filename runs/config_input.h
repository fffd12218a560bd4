// Reading a whole config: a file or standard input, through a FileReader,
// bounded like every input (kMaxInputSize).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_reader.h"

namespace ordwell {

// One input of a run, opened and read as two stages so that the run can
// look at the output in between. Closed when it goes.
class ConfigInput {
 public:
  explicit ConfigInput(FileReader& reader) : reader_(reader) {}
  ConfigInput(const ConfigInput&) = delete;
  ConfigInput& operator=(const ConfigInput&) = delete;
  ~ConfigInput() { close(); }

  // name: a path, or with streams "-" for standard input.
  bool open(const std::string& name, bool streams);
  // All of the input, at most kMaxInputSize bytes (a larger or endless
  // input fails); bytes is left empty on failure.
  bool read(std::string& bytes);
  void close();
  // The open file's state (file_state), to tell later whether it changed.
  std::string state() const;

  // Why open or read failed, in the system's words (or "Larger than ...").
  const std::string& error() const { return error_; }

 private:
  FileReader& reader_;
  std::FILE* file_ = nullptr;
  bool is_stdin_ = false;
  std::string error_;
};

enum class InputStatus { kOk, kCannotOpen, kCannotRead };

struct InputRead {
  InputStatus status = InputStatus::kOk;
  std::string reason;  // why, when status is not kOk
};

// Opens and reads name ("-" for standard input) into bytes in one go.
InputRead read_config_input(const std::string& name, std::string& bytes,
                            FileReader& reader = system_file_reader());

// The messages of the input stages, without their line ends.
constexpr char kCannotOpenInput[] = "Error: Can't open for read.";
constexpr char kCannotReadInput[] = "Error: Can't read input file.";

// For the runs that only read (--check, --diff, --compare): reads name
// into bytes and returns nothing, or why the text cannot be used: the
// error message and its detail line ("  <name>: <reason>"), a binary
// included.
std::vector<std::string> read_text_config(const std::string& name, std::string& bytes,
                                          FileReader& reader = system_file_reader());

}  // namespace ordwell
