/*
 * Turns a file's bytes into text and lines for the models. model_decode picks the reading by
 * byte-order mark. FF FE and FE FF send the bytes to from_utf16, which pairs them into units,
 * joins surrogate pairs and encodes each code with put_utf8. EF BB BF is dropped, and any other
 * bytes are returned unchanged.
 */
#include "fuzz/model_text.h"

#include <cstddef>
#include <cstdint>

namespace fuzz {
namespace {

// Picks the encoded length by range; U+00E9 gives C3 A9, that is 0xC0 + 3, then 0x80 + 0x29.
void put_utf8(uint32_t code, std::string& out) {
  auto byte = [&out](uint32_t b) { out.push_back(static_cast<char>(static_cast<unsigned char>(b))); };
  if (code <= 0x7F) {
    byte(code);
  } else if (code <= 0x7FF) {
    byte(0xC0 + (code >> 6));
    byte(0x80 + (code % 64));
  } else if (code <= 0xFFFF) {
    byte(0xE0 + (code >> 12));
    byte(0x80 + ((code >> 6) % 64));
    byte(0x80 + (code % 64));
  } else {
    byte(0xF0 + (code >> 18));
    byte(0x80 + ((code >> 12) % 64));
    byte(0x80 + ((code >> 6) % 64));
    byte(0x80 + (code % 64));
  }
}

std::string from_utf16(const std::string& bytes, std::size_t start, bool big_endian) {
  std::vector<uint32_t> units;
  for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
    uint32_t first = static_cast<unsigned char>(bytes[i]);
    uint32_t second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(big_endian ? first * 256 + second : second * 256 + first);
  }
  // This is the one byte the pairing loop never reached.
  const bool odd_byte_left = (bytes.size() - start) % 2 == 1;

  std::string text;
  for (std::size_t k = 0; k < units.size(); ++k) {
    const uint32_t u = units[k];
    const bool high = u >= 0xD800 && u < 0xDC00;
    const bool low = u >= 0xDC00 && u < 0xE000;
    // The unit pair D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
    if (high && k + 1 < units.size() && units[k + 1] >= 0xDC00 && units[k + 1] < 0xE000) {
      put_utf8(0x10000 + (u - 0xD800) * 0x400 + (units[k + 1] - 0xDC00), text);
      ++k;
    } else if (high || low) {
      put_utf8(0xFFFD, text);
    } else {
      put_utf8(u, text);
    }
  }
  if (odd_byte_left) put_utf8(0xFFFD, text);
  return text;
}

bool starts(const std::string& bytes, const char* mark, std::size_t length) {
  return bytes.size() >= length && bytes.compare(0, length, mark, length) == 0;
}

}  // namespace

std::string model_decode(const std::string& bytes) {
  if (starts(bytes, "\xFF\xFE", 2)) return from_utf16(bytes, 2, false);
  if (starts(bytes, "\xFE\xFF", 2)) return from_utf16(bytes, 2, true);
  if (starts(bytes, "\xEF\xBB\xBF", 3)) return bytes.substr(3);
  return bytes;
}

// "a\r\nb\n" gives "a" and "b", "a\n\nb" gives "a", "" and "b", and "\n\r" ends two lines.
std::vector<std::string> model_split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line.push_back(c);
      continue;
    }
    lines.push_back(line);
    line.clear();
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // CR LF is one end
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace fuzz
