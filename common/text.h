// Byte-level text helpers shared by the engine and the options file. No
// locale is involved: only the ASCII letters and digits are special.
#pragma once

#include <cstdint>
#include <cstring>

namespace ordwell {

// True when text begins with the bytes of head (case counts).
inline bool begins_with(const char* text, const char* head) {
  return std::strncmp(text, head, std::strlen(head)) == 0;
}

// c, an ASCII capital turned to lower case; every other byte as it is.
inline char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// Value of the first run of decimal digits, 0 when there is none; runs
// longer than nine digits wrap in 32-bit two's complement.
int32_t first_number(const char* text);

// Lower-cases ASCII capitals in place up to (not including) the first byte
// equal to stop; stop 0 converts the whole text.
void lowercase_until(char* text, char stop);

}  // namespace ordwell
