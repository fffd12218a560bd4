#include "runs/binary_input.h"

#include "common/text_encoding.h"

namespace ordwell {
namespace {

constexpr char kReadingStage[] = "Reading from config...";

}  // namespace

std::string not_text_error(std::string_view bytes) {
  const std::size_t at = find_nul_byte(bytes);
  if (at == kNoNulByte) return std::string();
  return "Error: Not a text config (NUL byte at offset " + std::to_string(at) + ").";
}

bool refuse_binary_bytes(std::string_view bytes, const std::string& name, ProgressLog& log) {
  const std::string error = not_text_error(bytes);
  if (error.empty()) return false;
  log_binary_refusal(error, name, log);
  return true;
}

void log_binary_refusal(const std::string& not_text, const std::string& name, ProgressLog& log) {
  log.append((kReadingStage + not_text + "\r\n  " + name + ": " + kBinaryReason + "\r\n").c_str());
}

}  // namespace ordwell
