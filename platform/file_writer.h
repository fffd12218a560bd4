// Every byte Ordwell writes to disk, and every replacement of a finished
// file, goes through a FileWriter. The program uses the system's; tests hand
// in their own to make a write fail at a chosen byte.
#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/file_ops.h"

namespace ordwell {

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  virtual TempFile create_temp_beside(const char* target);
  // True when every byte was written.
  virtual bool write(std::FILE* file, const char* bytes, std::size_t length);
  // Flushes and closes; true when both succeeded.
  virtual bool finish(std::FILE* file);
  virtual bool replace(const char* temp_path, const char* target);
  virtual bool remove(const char* path);
};

// The system's writer; it holds no state.
FileWriter& system_file_writer();

}  // namespace ordwell
