#include "shell/log_text.h"

#include <cstring>
#include <string_view>

#include "options/utf8_text.h"

namespace ordwell {

std::size_t append_to_log_text(char* pane, std::size_t length, const char* text) {
  if (length > kLogCapacity - 1) length = kLogCapacity - 1;
  if (length >= kLogTrimThreshold) {
    // Whole lines go: everything up to the first line start at or after
    // kLogTrimBytes. A pane with no line end there (one endless line) is
    // cut at the first character boundary instead, so room is always made.
    const std::string_view held(pane, length);
    const std::size_t line_end = held.find('\n', kLogTrimBytes - 1);
    const std::size_t drop =
        line_end != std::string_view::npos ? line_end + 1 : utf8_boundary_after(held, kLogTrimBytes);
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
