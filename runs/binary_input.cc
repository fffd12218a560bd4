#include "runs/binary_input.h"

#include <algorithm>

#include "common/text_encoding.h"

namespace ordwell {
namespace {

constexpr char kReadingStage[] = "Reading from config...";
// Unmarked UTF-16 is told by the pairs at the start: at least this many,
// at most this many looked at, and all but one in kUtf16Share of them
// holding an ASCII character.
constexpr std::size_t kMinUtf16Pairs = 2;
constexpr std::size_t kUtf16PairsLooked = 512;
constexpr std::size_t kUtf16Share = 10;

}  // namespace

std::string not_text_error(std::string_view bytes) {
  const std::size_t at = find_nul_byte(bytes);
  if (at == kNoNulByte) return std::string();
  return "Error: Not a text config (NUL byte at offset " + std::to_string(at) + ").";
}

std::string not_text_reason(std::string_view bytes) {
  if (bytes.size() < kMinUtf16Pairs * 2) return kBinaryReason;
  const std::size_t pairs = std::min(bytes.size() / 2, kUtf16PairsLooked);
  // ASCII in UTF-16: one byte of each pair zero, the other not, the zero on
  // the same side (the second for little-endian, the first for big-endian).
  std::size_t low_zero = 0, high_zero = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    const char first = bytes[2 * i];
    const char second = bytes[2 * i + 1];
    if (first != '\0' && second == '\0') ++low_zero;
    if (first == '\0' && second != '\0') ++high_zero;
  }
  const std::size_t most = std::max(low_zero, high_zero);
  return most * kUtf16Share >= pairs * (kUtf16Share - 1) ? kUnmarkedUtf16Reason : kBinaryReason;
}

NotText find_not_text(std::string_view bytes) {
  NotText refusal;
  refusal.message = not_text_error(bytes);
  if (!refusal.message.empty()) refusal.reason = not_text_reason(bytes);
  return refusal;
}

void log_binary_refusal(const NotText& refusal, const std::string& name, ProgressLog& log) {
  log.append(
      (kReadingStage + refusal.message + "\r\n  " + name + ": " + refusal.reason + "\r\n").c_str());
}

}  // namespace ordwell
