// Every config Ordwell reads goes through a FileReader, as every write goes
// through a FileWriter. The program uses the system's; tests hand in their
// own to make an open or a read fail. A call that fails puts the reason into
// *error (for the detail line under the error message).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/file_ops.h"

namespace ordwell {

class FileReader {
 public:
  virtual ~FileReader() = default;
  // Opens path in binary mode; nullptr when it cannot be opened or is a
  // directory.
  virtual std::FILE* open(const char* path, std::string* error);
  // The process's standard input (already binary where that matters).
  virtual std::FILE* standard_input();
  // Everything that is left of file into bytes. kTooLarge, with the reason
  // "Larger than N MiB", as soon as more than limit bytes arrive.
  virtual ReadStatus read(std::FILE* file, std::size_t limit, std::string& bytes,
                          std::string* error);
  // Closes a file from open (never standard input).
  virtual void close(std::FILE* file);
};

// The system's reader; it holds no state.
FileReader& system_file_reader();

// Why an input of more than limit bytes is refused: "Larger than N MiB".
std::string too_large_reason(std::size_t limit);

}  // namespace ordwell
