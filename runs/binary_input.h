// A binary picked by mistake (a program, a demo, a picture) is no config:
// converting it would write a "config" of junk. The command line refuses
// such an input before anything is written.
#pragma once

#include <string>
#include <string_view>

#include "common/progress_log.h"

namespace ordwell {

// The reason on the detail line under a refused binary.
constexpr char kBinaryReason[] = "Binary data";

// "Error: Not a text config (NUL byte at offset N)." for bytes that hold a
// NUL in their text, else "".
std::string not_text_error(std::string_view bytes);

// For bytes already read, at the stage where they would be converted: logs
// "Reading from config...Error: Not a text config (...)." and the detail
// line "  name: Binary data" and returns true when they are refused.
bool refuse_binary_bytes(std::string_view bytes, const std::string& name, ProgressLog& log);
// The same for a refusal found earlier (not_text_error's message).
void log_binary_refusal(const std::string& not_text, const std::string& name, ProgressLog& log);

}  // namespace ordwell
