/*
 * Detects a byte-order mark at the start of the bytes, then either decodes UTF-16 into UTF-8 or
 * drops a UTF-8 mark. Unmarked bytes are left as they are. find_nul_byte follows the same marks,
 * so in UTF-16 only a whole zero code unit counts as a NUL.
 */
#include "common/text_encoding.h"

#include <cstdint>

namespace ordwell {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The value range sets the length of the sequence: U+00E9 becomes C3 A9, and U+20AC takes three
// bytes.
void append_utf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void utf16_to_utf8(std::string_view bytes, bool big_endian, std::string& out) {
  out.clear();
  // A two-byte unit becomes at most three bytes and a four-byte pair becomes four, so 1.5 times
  // the input is always enough.
  out.reserve(bytes.size() + bytes.size() / 2);
  auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return big_endian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    // High surrogate D83D followed by low DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600,
    // which takes four bytes.
    if (c >= 0xD800 && c <= 0xDBFF) {
      // The low half must be a whole unit inside the bytes; a high surrogate at the end, or one
      // followed by anything but a low surrogate, becomes U+FFFD on its own.
      if (i + 3 < bytes.size()) {
        const char32_t low = unit(i + 2);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          append_utf8(0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00), out);
          i += 2;
          continue;
        }
      }
      c = kReplacement;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      c = kReplacement;
    }
    append_utf8(c, out);
  }
  // An odd byte left over after the last whole unit becomes one U+FFFD.
  if (i < bytes.size()) append_utf8(kReplacement, out);
}

bool has_prefix(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

}  // namespace

std::size_t find_nul_byte(std::string_view bytes) {
  if (has_prefix(bytes, "\xFF\xFE") || has_prefix(bytes, "\xFE\xFF")) {
    // Starting at 2 keeps i on unit boundaries after the mark, and the offset returned counts the
    // mark's bytes.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      if (bytes[i] == '\0' && bytes[i + 1] == '\0') return i;
    }
    return kNoNulByte;
  }
  const std::size_t at = bytes.find('\0');
  return at == std::string_view::npos ? kNoNulByte : at;
}

bool decode_marked_text(std::string_view bytes, std::string& text) {
  if (has_prefix(bytes, "\xFF\xFE")) {
    // utf16_to_utf8 clears text first, so earlier contents are replaced rather than appended to.
    utf16_to_utf8(bytes.substr(2), false, text);
    return true;
  }
  if (has_prefix(bytes, "\xFE\xFF")) {
    utf16_to_utf8(bytes.substr(2), true, text);
    return true;
  }
  if (has_prefix(bytes, "\xEF\xBB\xBF")) {
    text.assign(bytes.substr(3));
    return true;
  }
  return false;
}

}  // namespace ordwell
