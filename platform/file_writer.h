// Every byte Ordwell writes to disk, and every replacement of a finished
// file, goes through a FileWriter. The program uses the system's; tests hand
// in their own to make a write fail at a chosen byte. A call that fails puts
// the system's reason into *error (for the detail line under the error
// message).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/file_ops.h"

namespace ordwell {

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  virtual TempFile create_temp_beside(const char* target, std::string* error);
  // An existing device, FIFO or socket, opened to be written as it is.
  virtual std::FILE* open_in_place(const char* target, std::string* error);
  // True when every byte was written.
  virtual bool write(std::FILE* file, const char* bytes, std::size_t length, std::string* error);
  // Flushes and closes; true when both succeeded.
  virtual bool finish(std::FILE* file, std::string* error);
  // Makes the finished temporary file durable and moves it over target.
  virtual bool replace(const char* temp_path, const char* target, std::string* error);
  virtual bool remove(const char* path);
};

// The system's writer; it holds no state.
FileWriter& system_file_writer();

}  // namespace ordwell
