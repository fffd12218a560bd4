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
// ... under text saved as UTF-16 without its mark (a zero byte beside each
// ASCII character), which is no binary picked by mistake.
constexpr char kUnmarkedUtf16Reason[] = "looks like UTF-16 without a byte-order mark";

// "Error: Not a text config (NUL byte at offset N)." for bytes that hold a
// NUL in their text, else "".
std::string not_text_error(std::string_view bytes);

// Why bytes with a NUL are no text: kUnmarkedUtf16Reason or kBinaryReason.
std::string not_text_reason(std::string_view bytes);

// A refusal of bytes that are no text: its message and the reason on the
// detail line; an empty message when the bytes are text.
struct NotText {
  std::string message;
  std::string reason;
};
NotText find_not_text(std::string_view bytes);

// Logs a refusal at the stage where the bytes would be converted:
// "Reading from config...Error: Not a text config (...)." and the detail
// line "  name: <reason>".
void log_binary_refusal(const NotText& refusal, const std::string& name, ProgressLog& log);

}  // namespace ordwell
