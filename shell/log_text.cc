#include "shell/log_text.h"

#include <cstring>

namespace ordwell {

std::size_t append_to_log_text(char* pane, std::size_t length, const char* text) {
  if (length > kLogCapacity - 1) length = kLogCapacity - 1;
  if (length >= kLogTrimThreshold) {
    // Bytewise, without regard to line boundaries.
    std::memmove(pane, pane + kLogTrimBytes, length - kLogTrimBytes);
    length -= kLogTrimBytes;
  }
  std::size_t add = 0;
  while (add < kLogMaxMessage && text[add] != '\0') ++add;
  std::memcpy(pane + length, text, add);
  length += add;
  pane[length] = '\0';
  return length;
}

}  // namespace ordwell
