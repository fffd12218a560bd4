#include "shell/log_text.h"

#include <cstring>
#include <string_view>

#include "options/utf8_text.h"

namespace ordwell {

std::size_t append_to_log_text(char* pane, std::size_t length, const char* text) {
  if (length > kLogCapacity - 1) length = kLogCapacity - 1;
  if (length >= kLogTrimThreshold) {
    // Without regard to line boundaries, but never inside a character: the
    // rest of a cut character goes too.
    const std::size_t drop = utf8_boundary_after(std::string_view(pane, length), kLogTrimBytes);
    std::memmove(pane, pane + drop, length - drop);
    length -= drop;
  }
  std::size_t add = 0;
  while (add <= kLogMaxMessage && text[add] != '\0') ++add;
  add = utf8_prefix_length(std::string_view(text, add), kLogMaxMessage);
  std::memcpy(pane + length, text, add);
  length += add;
  pane[length] = '\0';
  return length;
}

}  // namespace ordwell
