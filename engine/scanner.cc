#include "engine/scanner.h"

#include <cstring>

namespace ordwell {
namespace {
char g_token[kLineBufferSize];

// Copies [begin, end) into the token buffer, cut to its size.
void set_token(const char* begin, const char* end) {
  std::size_t length = static_cast<std::size_t>(end - begin);
  if (length >= kLineBufferSize) length = kLineBufferSize - 1;
  std::memcpy(g_token, begin, length);
  g_token[length] = '\0';
}
}  // namespace

char* token_buffer() { return g_token; }

const char* read_token(const char* text) {
  g_token[0] = '\0';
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
    return *end == '"' ? end + 1 : end;
  }
  const char* end = p;
  while (*end != '\0' && !is_scanner_blank(*end)) ++end;
  set_token(p, end);
  return end;
}

void read_value(const char* text) {
  if (std::strchr(text, '"') != nullptr) {
    read_token(text);
    return;
  }
  // Only the blank itself is skipped here; a tab stays part of the value.
  while (*text == ' ') ++text;
  set_token(text, text + std::strlen(text));
}

int32_t first_number(const char* text) {
  uint32_t value = 0;  // unsigned arithmetic gives the 32-bit wrap
  const char* p = text;
  while (*p != '\0' && !(*p >= '0' && *p <= '9')) ++p;
  while (*p >= '0' && *p <= '9') {
    value = value * 10u + static_cast<uint32_t>(*p - '0');
    ++p;
  }
  return static_cast<int32_t>(value);
}

void lowercase_until(char* text, char stop) {
  for (char* p = text; *p != '\0' && *p != stop; ++p) {
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p + ('a' - 'A'));
  }
}

int wildcard_match(const char* text, const char* pattern) {
  const char* t = text;
  const char* p = pattern;
  for (;;) {
    if (*p == '\0') return 1;
    if (*p == '*') {
      ++p;
      if (*p == '\0') return 1;
      if (*p == '*') continue;  // a run of stars acts as one
      std::size_t segment = 0;
      while (p[segment] != '\0' && p[segment] != '*') ++segment;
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

}  // namespace ordwell
