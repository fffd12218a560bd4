// The line scanner: splits one config line into what the game's console
// sees in it (blank-separated words, double-quoted strings, "//" comments).
// A Scanner holds the token buffer of one conversion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/limits.h"
#include "common/text.h"

namespace ordwell {

// A blank for the scanner: any byte but NUL whose signed value is 32 or
// less, so the control bytes, the blank and also every byte 0x80-0xFF.
inline bool is_scanner_blank(char c) {
  return c != '\0' && static_cast<signed char>(c) <= 32;
}

class Scanner {
 public:
  Scanner() : token_(kFirstTokenRoom, '\0') {}
  Scanner(const Scanner&) = delete;
  Scanner& operator=(const Scanner&) = delete;

  // What read_token / read_value read last. Every read overwrites it; copy
  // a token out before the next read. As long as the line it came from.
  char* token() { return token_.data(); }
  std::string_view token_view() const { return std::string_view(token_.data(), token_size_); }
  // True when the last read found a double-quoted token (which may be
  // empty: "" reads as an empty text).
  bool token_was_quoted() const { return quoted_; }

  // Reads the next token of text (empty when none) and returns the scan
  // position just after it, or nullptr when no token was found. text may be
  // nullptr.
  const char* read_token(const char* text);

  // Reads a variable's value: the next token as read_token reads it when a
  // quote stands anywhere in the rest, otherwise the rest itself after its
  // leading 0x20 blanks. text is never nullptr. Returns where scanning would
  // go on after the value (nullptr when the value took the whole rest).
  const char* read_value(const char* text);

 private:
  void set_token(const char* begin, const char* end);

  static constexpr std::size_t kFirstTokenRoom = 256;
  // NUL-terminated; grows to the longest token and stays there, so reading
  // a token is one copy.
  std::vector<char> token_;
  std::size_t token_size_ = 0;
  bool quoted_ = false;
};

// 1 when some beginning of text matches pattern, where "*" stands for any
// run of bytes; 0 otherwise.
int wildcard_match(const char* text, const char* pattern);

// The words of text, a command's own word included, as the console counts
// them before it runs the command. Overwrites scanner's token.
std::size_t count_words(Scanner& scanner, const char* text);

}  // namespace ordwell
