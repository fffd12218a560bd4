#include "cli/input_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/arguments.h"
#include "common/limits.h"
#include "platform/file_ops.h"

namespace ordwell {
namespace {

constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;

std::string system_reason(int error) {
  return error != 0 ? std::strerror(error) : "unknown error";
}

}  // namespace

std::string display_name(const std::string& name) {
  return name == kStreamName ? "<stdin>" : name;
}

InputRead read_input(const std::string& name, std::string& bytes) {
  InputRead result;
  const bool is_stdin = name == kStreamName;
  errno = 0;
  std::FILE* in = is_stdin ? stdin : open_for_reading(name.c_str());
  if (in == nullptr) {
    result.status = InputStatus::kCannotOpen;
    result.reason = is_directory(name.c_str()) ? std::strerror(EISDIR) : system_reason(errno);
    return result;
  }
  errno = 0;
  const ReadStatus status = read_all(in, kMaxInputSize, bytes);
  const int error = errno;
  if (!is_stdin) std::fclose(in);
  if (status == ReadStatus::kTooLarge) {
    result.status = InputStatus::kCannotRead;
    result.reason = "larger than " + std::to_string(kMaxInputSize / kMebibyte) + " MiB";
  } else if (status == ReadStatus::kError) {
    result.status = InputStatus::kCannotRead;
    result.reason = system_reason(error);
  }
  if (result.status != InputStatus::kOk) std::string().swap(bytes);
  return result;
}

}  // namespace ordwell
