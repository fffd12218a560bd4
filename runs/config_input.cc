/*
 * Reads one config, a file or standard input, into memory through a FileReader. ConfigInput opens
 * and reads as separate steps and keeps the last error. read_config_input does both steps and maps
 * a failure to a status. read_text_config turns that status, or a NUL-byte refusal, into an error
 * line and its detail line.
 */
#include "runs/config_input.h"

#include "common/limits.h"
#include "platform/file_kind.h"
#include "runs/binary_input.h"
#include "runs/stream_names.h"

namespace ordwell {

bool ConfigInput::open(const std::string& name, bool streams) {
  // Closing first lets one ConfigInput be opened again without holding the previous file.
  close();
  error_.clear();
  is_stdin_ = streams && name == kStreamName;
  // Without streams, "-" is opened as an ordinary path.
  file_ = is_stdin_ ? reader_.standard_input() : reader_.open(name.c_str(), &error_);
  return file_ != nullptr;
}

bool ConfigInput::read(std::string& bytes) {
  if (reader_.read(file_, kMaxInputSize, bytes, &error_) == ReadStatus::kOk) return true;
  // Swapping with an empty string frees the buffer's memory, not just its contents.
  std::string().swap(bytes);
  return false;
}

std::string ConfigInput::state() const { return is_stdin_ ? std::string() : file_state(file_); }

void ConfigInput::close() {
  // Standard input is never closed here; only files the reader opened are.
  if (file_ != nullptr && !is_stdin_) reader_.close(file_);
  file_ = nullptr;
}

InputRead read_config_input(const std::string& name, std::string& bytes, FileReader& reader) {
  InputRead result;
  ConfigInput input(reader);
  if (!input.open(name, true)) {
    result.status = InputStatus::kCannotOpen;
  } else if (!input.read(bytes)) {
    result.status = InputStatus::kCannotRead;
  }
  result.reason = input.error();
  return result;
}

std::vector<std::string> read_text_config(const std::string& name, std::string& bytes,
                                          FileReader& reader) {
  const InputRead read = read_config_input(name, bytes, reader);
  const std::string shown = input_display_name(name);
  if (read.status != InputStatus::kOk) {
    return {read.status == InputStatus::kCannotOpen ? kCannotOpenInput : kCannotReadInput,
            "  " + shown + ": " + read.reason};
  }
  const NotText refusal = find_not_text(bytes);
  if (!refusal.message.empty()) return {refusal.message, "  " + shown + ": " + refusal.reason};
  return {};
}

}  // namespace ordwell
