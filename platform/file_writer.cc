#include "platform/file_writer.h"

namespace ordwell {

TempFile FileWriter::create_temp_beside(const char* target) {
  return ordwell::create_temp_beside(target);
}

bool FileWriter::write(std::FILE* file, const char* bytes, std::size_t length) {
  return length == 0 || std::fwrite(bytes, 1, length, file) == length;
}

bool FileWriter::finish(std::FILE* file) {
  bool ok = std::fflush(file) == 0;
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

bool FileWriter::replace(const char* temp_path, const char* target) {
  return replace_file(temp_path, target);
}

bool FileWriter::remove(const char* path) { return remove_file(path); }

FileWriter& system_file_writer() {
  static FileWriter writer;
  return writer;
}

}  // namespace ordwell
