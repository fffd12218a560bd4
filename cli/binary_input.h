// A binary picked by mistake (a program, a demo, a picture) is no config:
// converting it would write a "config" of junk. Such an input is refused
// before anything is written.
#pragma once

#include <string>
#include <string_view>

#include "common/progress_log.h"

namespace ordwell {

// "Error: Not a text config (NUL byte at offset N)." for bytes that hold a
// NUL in their text, else "".
std::string not_text_error(std::string_view bytes);

// For bytes already read, at the stage where they would be converted: logs
// "Reading from config...Error: Not a text config (...)." and the detail
// line "  name: Binary data" and returns true when they are refused.
bool refuse_binary_bytes(std::string_view bytes, const std::string& name, ProgressLog& log);

// For a run that opens path itself: reads it first and, when it is
// refused, logs the stages up to the error as that run would. A file that
// cannot be opened or read is left to the run to report; a FIFO or device
// is not read here, since its bytes can be read only once.
bool refuse_binary_file(const std::string& path, ProgressLog& log);

}  // namespace ordwell
