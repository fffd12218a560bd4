/*
 * Reads one input, a named file or standard input, whole into memory and capped at kMaxInputSize,
 * and reports in an InputRead whether the read failed and why.
 */
#include "cli/input_file.h"

#include <cstdio>

#include "cli/arguments.h"
#include "common/limits.h"
#include "platform/file_ops.h"
#include "platform/system_error.h"

namespace ordwell {
namespace {

constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;

}  // namespace

std::string display_name(const std::string& name) {
  return name == kStreamName ? "<stdin>" : name;
}

InputRead read_input(const std::string& name, std::string& bytes) {
  InputRead result;
  const bool is_stdin = name == kStreamName;
  // The system error is cleared before each step, so the reason text belongs to that step and not
  // to an earlier call.
  clear_system_error();
  std::FILE* in = is_stdin ? stdin : open_for_reading(name.c_str());
  if (in == nullptr) {
    result.status = InputStatus::kCannotOpen;
    result.reason = last_system_error_text();
    return result;
  }
  clear_system_error();
  const ReadStatus status = read_all(in, kMaxInputSize, bytes);
  if (status == ReadStatus::kTooLarge) {
    result.status = InputStatus::kCannotRead;
    result.reason = "Larger than " + std::to_string(kMaxInputSize / kMebibyte) + " MiB";
  } else if (status == ReadStatus::kError) {
    result.status = InputStatus::kCannotRead;
    result.reason = last_system_error_text();
  }
  if (!is_stdin) std::fclose(in);
  // On failure the partial bytes are dropped, and swapping with an empty string also releases
  // their memory.
  if (result.status != InputStatus::kOk) std::string().swap(bytes);
  return result;
}

}  // namespace ordwell
