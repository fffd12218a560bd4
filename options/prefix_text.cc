#include "options/prefix_text.h"

#include "common/settings.h"

namespace ordwell {

namespace {
// Signed on purpose: bytes 0x80-0xFF count as blanks here, as everywhere.
bool shown(const std::string& prefix) {
  return !prefix.empty() && static_cast<signed char>(prefix[0]) > 0x20;
}
}  // namespace

std::string join_prefixes(const PrefixList& list) {
  std::string text;
  for (int32_t slot = 0; slot < list.count; ++slot) {
    const std::string& prefix = list.items[static_cast<std::size_t>(slot)];
    if (!shown(prefix)) continue;
    if (slot != 0) text += ' ';
    text += prefix;
  }
  return text;
}

std::vector<std::string> split_prefix_text(const char* text) {
  std::vector<std::string> pieces;
  const char* start = text;
  for (const char* p = text;; ++p) {
    if (*p == ' ' || *p == '\0') {
      if (p > start) pieces.emplace_back(start, p);
      if (*p == '\0') break;
      start = p + 1;
    }
  }
  return pieces;
}

void replace_prefixes_from_text(PrefixList& list, const char* text) {
  clear_prefixes(list);
  for (std::string& piece : split_prefix_text(text)) {
    // add_prefix cuts its argument in place, so it gets the piece's own copy.
    add_prefix(list, &piece[0]);
  }
}

}  // namespace ordwell
