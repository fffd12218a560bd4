// The line scanner: splits one config line into what the game's console
// sees in it (blank-separated words, double-quoted strings, "//" comments),
// plus the small byte helpers used by sorting and the options file.
#pragma once

#include <cstdint>
#include <cstring>

#include "common/limits.h"

namespace ordwell {

// The one shared token buffer: what read_token / read_value read last.
// Every read overwrites it; copy a token out before the next read.
char* token_buffer();

// Reads the next token of text into the token buffer (empty when none) and
// returns the scan position just after it, or nullptr when no token was
// found. text may be nullptr.
const char* read_token(const char* text);

// Reads the value of the rest of a line into the token buffer: the next
// token when a double quote stands anywhere in the rest, otherwise the rest
// itself after its leading 0x20 blanks. text is never nullptr.
void read_value(const char* text);

// Value of the first run of decimal digits, 0 when there is none; runs
// longer than nine digits wrap in 32-bit two's complement.
int32_t first_number(const char* text);

// Lower-cases ASCII capitals in place up to (not including) the first byte
// equal to stop; stop 0 converts the whole text.
void lowercase_until(char* text, char stop);

// 1 when some beginning of text matches pattern, where "*" stands for any
// run of bytes; 0 otherwise.
int wildcard_match(const char* text, const char* pattern);

// True when text begins with the bytes of head (case counts).
inline bool begins_with(const char* text, const char* head) {
  return std::strncmp(text, head, std::strlen(head)) == 0;
}

// A blank for the scanner: any byte but NUL whose signed value is 32 or
// less, so the control bytes, the blank and also every byte 0x80-0xFF.
inline bool is_scanner_blank(char c) {
  return c != '\0' && static_cast<signed char>(c) <= 32;
}

}  // namespace ordwell
