#include "options/utf8_text.h"

namespace ordwell {
namespace {

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the sequence a lead byte announces (1 for anything else).
std::size_t sequence_length(char lead) {
  const unsigned char c = static_cast<unsigned char>(lead);
  if (c >= 0xF0 && c <= 0xF4) return 4;
  if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
  if (c >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::size_t utf8_prefix_length(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text.size();
  std::size_t end = max_bytes;
  // Step back over the continuation bytes of a character cut in two.
  std::size_t back = 0;
  while (end > 0 && back < 3 && is_continuation(text[end])) {
    --end;
    ++back;
  }
  // Only a real sequence that the cut would split is taken back whole.
  if (back > 0 && sequence_length(text[end]) <= back) end += back;
  return end;
}

std::size_t utf8_boundary_after(std::string_view text, std::size_t at) {
  std::size_t position = at;
  while (position < text.size() && position - at < 3 && is_continuation(text[position])) ++position;
  return position;
}

std::size_t utf16_length(std::string_view text) {
  std::size_t units = 0;
  for (char c : text) {
    if (is_continuation(c)) continue;
    units += sequence_length(c) == 4 ? 2 : 1;
  }
  return units;
}

}  // namespace ordwell
