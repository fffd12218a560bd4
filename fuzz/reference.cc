/*
 * Reference scanners the models build on: reading a word and a command's value, the first number,
 * wildcard matching, and the comparison, replacement and sorting of a collection's pairs.
 */
#include "fuzz/reference.h"

#include <algorithm>
#include <cstring>

namespace fuzz {
namespace {

bool blank(char c) {
  // Every byte but NUL whose signed value is 32 or less: the control
  // bytes, the blank and every byte 0x80-0xFF.
  return c != '\0' && static_cast<signed char>(c) <= 32;
}

char at(const std::string& text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// Does text[0..n) match pattern[0..m) as a whole?
bool whole_match_table(const std::string& text, const std::string& pattern,
                       std::vector<char>& last_row) {
  // row[j] says whether the pattern read so far matches text[0..j). "*" matches any run, and every
  // other byte matches only itself. For text "abc" and pattern "a*" the rows go [1,0,0,0], then
  // [0,1,0,0], then [0,1,1,1].
  const std::size_t n = text.size();
  std::vector<char> row(n + 1, 0), next(n + 1, 0);
  row[0] = 1;  // empty pattern matches the empty text
  for (char p : pattern) {
    if (p == '*') {
      next[0] = row[0];
      for (std::size_t j = 1; j <= n; ++j) next[j] = row[j] || next[j - 1];
    } else {
      next[0] = 0;
      for (std::size_t j = 1; j <= n; ++j) next[j] = row[j - 1] && text[j - 1] == p;
    }
    row.swap(next);
  }
  last_row = row;
  return row[n] != 0;
}

}  // namespace

// Line ends count as blanks, and a "//" at a word's start skips to the line end, so the token may
// come from a later line. kNoToken means the text ended first. An unclosed quote still returns its
// token.
std::size_t model_read_token(const std::string& text, std::size_t i, std::string& token, bool* quoted) {
  token.clear();
  if (quoted != nullptr) *quoted = false;
  for (;;) {
    while (blank(at(text, i))) ++i;
    if (at(text, i) == '\0') return kNoToken;
    if (at(text, i) == '/' && at(text, i + 1) == '/') {
      while (at(text, i) != '\0' && at(text, i) != '\n') ++i;
      if (at(text, i) == '\0') return kNoToken;
      continue;
    }
    break;
  }
  if (at(text, i) == '"') {
    if (quoted != nullptr) *quoted = true;
    ++i;
    while (at(text, i) != '\0' && at(text, i) != '"') token.push_back(text[i++]);
    if (at(text, i) == '"') ++i;
    return i;
  }
  while (at(text, i) != '\0' && !blank(at(text, i))) token.push_back(text[i++]);
  return i;
}

std::string model_command_value(const std::string& text, std::size_t i, bool* present) {
  std::string rest;
  for (std::size_t k = i; at(text, k) != '\0'; ++k) rest.push_back(text[k]);
  *present = false;
  // Without a quote, the value is the rest trimmed of bytes up to 32. It counts only when it holds
  // a byte from 33 to 127, so a rest of 0x80 bytes gives an absent value.
  if (rest.find('"') == std::string::npos) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = rest.size();
    while (begin < end && blank(rest[begin])) ++begin;
    while (end > begin && blank(rest[end - 1])) --end;
    const std::string value = rest.substr(begin, end - begin);
    for (char c : value) {
      if (static_cast<unsigned char>(c) > 32 && static_cast<unsigned char>(c) < 0x80) *present = true;
    }
    return *present ? value : std::string();
  }
  std::string value;
  for (std::size_t position = i;;) {
    std::string token;
    bool quoted = false;
    position = model_read_token(text, position, token, &quoted);
    // An empty quoted word still counts, so `""` yields a present empty value.
    if (token.empty() && !quoted) break;
    if (*present) value += ' ';
    value += token;
    *present = true;
    if (position == kNoToken) break;
  }
  return value;
}

// Reads the first run of digits, with no sign, wrapping modulo 2^32: "x12y3" gives 12, and no
// digits give 0.
int32_t model_first_number(const char* text) {
  uint32_t value = 0;
  const char* p = text;
  while (*p != '\0' && !(*p >= '0' && *p <= '9')) ++p;
  while (*p >= '0' && *p <= '9') value = value * 10u + static_cast<uint32_t>(*p++ - '0');
  return static_cast<int32_t>(value);
}

std::string model_lowercase_until(std::string text, char stop) {
  for (char& c : text) {
    if (c == stop || c == '\0') break;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

// True when the pattern matches any leading part of text, so "ab" matches "abc" and an empty
// pattern matches everything.
int model_wildcard_match(const std::string& text, const std::string& pattern) {
  std::vector<char> row;
  whole_match_table(text, pattern, row);
  for (char r : row) {
    if (r) return 1;
  }
  return 0;
}

// When both first numbers are nonzero, differ and one exceeds 9, their difference decides, so
// "F10" sorts after "F2" and "kp5" before "mouse10". Otherwise bytes compare as signed, so
// 0x80-0xFF sort before ASCII.
int32_t model_compare_keys(const char* a, const char* b) {
  auto marker = [](const char* s) {
    unsigned char c = static_cast<unsigned char>(*s);
    return c == 0xFE || c == 0xFF;
  };
  if (marker(a)) ++a;
  if (marker(b)) ++b;
  if ((*a == '+' && *b == '-') || (*a == '-' && *b == '+')) {
    ++a;
    ++b;
  }
  int32_t x = model_first_number(a);
  int32_t y = model_first_number(b);
  if (x != y && x != 0 && y != 0 && (x > 9 || y > 9)) {
    return static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y));
  }
  while (*a != '\0' && *b != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return static_cast<signed char>(*a) - static_cast<signed char>(*b);
}

// A repeated key keeps its first place and takes the new value.
void model_add_or_replace(Pairs& pairs, const std::string& key, const std::string& value) {
  for (auto& pair : pairs) {
    if (pair.first == key) {
      pair.second = value;
      return;
    }
  }
  pairs.emplace_back(key, value);
}

void model_sort(Pairs& pairs) {
  // From the byte order of the keys (std::string compares as memcmp does,
  // a key that begins another first); keys are distinct, so a plain sort.
  std::sort(pairs.begin(), pairs.end(),
            [](const std::pair<std::string, std::string>& a, const std::pair<std::string, std::string>& b) {
              return a.first < b.first;
            });
  // Each p meets every other q and takes q's pair when q's key compares above its own.
  // model_compare_keys need not be transitive: "a10" < "b" < "c2" < "a10".
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    for (std::size_t q = 0; q < pairs.size(); ++q) {
      if (q == p) continue;
      if (model_compare_keys(pairs[q].first.c_str(), pairs[p].first.c_str()) > 0) {
        std::swap(pairs[p], pairs[q]);
      }
    }
  }
}

}  // namespace fuzz
