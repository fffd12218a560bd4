/*
 * FileReader wraps open_for_reading and read_all: each call clears the system error first, so a
 * failure's reason comes from that call alone, and copies it into *error when one is given.
 * system_file_reader hands out one shared static instance.
 */
#include "platform/file_reader.h"

#include "platform/system_error.h"

namespace ordwell {
namespace {

constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;

}  // namespace

std::FILE* FileReader::open(const char* path, std::string* error) {
  clear_system_error();
  std::FILE* file = open_for_reading(path);
  if (file == nullptr && error != nullptr) *error = last_system_error_text();
  return file;
}

std::FILE* FileReader::standard_input() { return stdin; }

ReadStatus FileReader::read(std::FILE* file, std::size_t limit, std::string& bytes,
                            std::string* error) {
  clear_system_error();
  const ReadStatus status = read_all(file, limit, bytes);
  if (error != nullptr) {
    // A size refusal reports the limit rather than the system error text.
    if (status == ReadStatus::kTooLarge) *error = too_large_reason(limit);
    if (status == ReadStatus::kError) *error = last_system_error_text();
  }
  return status;
}

void FileReader::close(std::FILE* file) { std::fclose(file); }

FileReader& system_file_reader() {
  static FileReader reader;
  return reader;
}

std::string too_large_reason(std::size_t limit) {
  // Integer division rounds down: a limit of 3,145,728 bytes reads "Larger than 3 MiB", and any
  // limit under 1 MiB reads "0 MiB".
  return "Larger than " + std::to_string(limit / kMebibyte) + " MiB";
}

}  // namespace ordwell
