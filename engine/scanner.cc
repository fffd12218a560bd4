/*
 * Turns NUL-terminated config text into tokens. read_token skips blanks and comments and copies a
 * quoted or bare word into the scanner's growing buffer. read_value takes the rest of a line as
 * one value, and count_words counts read_token calls until one finds nothing.
 */
#include "engine/scanner.h"

#include <algorithm>
#include <cstring>

namespace ordwell {

void Scanner::set_token(const char* begin, const char* end) {
  const auto size = static_cast<std::size_t>(end - begin);
  // Grows to at least double the room, one byte over for the NUL: with room 256, a 300-byte token
  // gives 512.
  if (size + 1 > token_.size()) token_.resize(std::max(size + 1, 2 * token_.size()));
  std::memcpy(token_.data(), begin, size);
  token_[size] = '\0';
  token_size_ = size;
}

const char* Scanner::read_token(const char* text) {
  // Cleared first, so a read that finds nothing leaves an empty token.
  token_[0] = '\0';
  token_size_ = 0;
  quoted_ = false;
  if (text == nullptr) return nullptr;
  const char* p = text;
  for (;;) {
    while (is_scanner_blank(*p)) ++p;
    if (*p == '\0') return nullptr;
    if (p[0] == '/' && p[1] == '/') {
      // A comment runs to the line feed; a line feed is a blank again.
      while (*p != '\0' && *p != '\n') ++p;
      if (*p == '\0') return nullptr;
      continue;
    }
    break;
  }
  if (*p == '"') {
    const char* begin = p + 1;
    const char* end = begin;
    while (*end != '\0' && *end != '"') ++end;
    set_token(begin, end);
    quoted_ = true;
    // An unclosed quote takes the rest of the text; returning its NUL makes the next read find
    // nothing.
    return *end == '"' ? end + 1 : end;
  }
  const char* end = p;
  while (*end != '\0' && !is_scanner_blank(*end)) ++end;
  set_token(p, end);
  return end;
}

const char* Scanner::read_value(const char* text) {
  if (std::strchr(text, '"') != nullptr) return read_token(text);
  // Only the blank itself is skipped here; a tab stays part of the value.
  while (*text == ' ') ++text;
  quoted_ = false;
  set_token(text, text + std::strlen(text));
  return nullptr;
}

int wildcard_match(const char* text, const char* pattern) {
  const char* t = text;
  const char* p = pattern;
  for (;;) {
    // A used-up pattern matches whatever text is left, so only a beginning of the text has to
    // match.
    if (*p == '\0') return 1;
    if (*p == '*') {
      ++p;
      if (*p == '\0') return 1;
      if (*p == '*') continue;  // a run of stars acts as one
      std::size_t segment = 0;
      while (p[segment] != '\0' && p[segment] != '*') ++segment;
      // The first place where the segment matches is taken: with text "abcbd" and pattern "a*b",
      // that is index 1.
      for (;; ++t) {
        if (*t == '\0') return 0;
        if (std::strncmp(t, p, segment) == 0) {
          if (p[segment] == '\0') return 1;
          t += segment;
          p += segment;
          break;
        }
      }
      continue;
    }
    while (*p != '\0' && *p != '*' && *t != '\0' && *p == *t) {
      ++p;
      ++t;
    }
    if (*p == '*') continue;
    return *p == '\0' ? 1 : 0;
  }
}

std::size_t count_words(Scanner& scanner, const char* text) {
  std::size_t words = 0;
  for (const char* position = scanner.read_token(text); position != nullptr;
       position = scanner.read_token(position)) {
    ++words;
  }
  return words;
}

}  // namespace ordwell
