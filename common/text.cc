/*
 * Reads decimal numbers and lower-cases text byte by byte, with no locale involved.
 */
#include "common/text.h"

namespace ordwell {

int32_t first_number(const char* text) {
  uint32_t value = 0;  // unsigned arithmetic gives the 32-bit wrap
  const char* p = text;
  while (*p != '\0' && !(*p >= '0' && *p <= '9')) ++p;
  // "ab12c34" gives 12; "4294967297" wraps to 1.
  while (*p >= '0' && *p <= '9') {
    value = value * 10u + static_cast<uint32_t>(*p - '0');
    ++p;
  }
  return static_cast<int32_t>(value);
}

void lowercase_until(char* text, char stop) {
  for (char* p = text; *p != '\0' && *p != stop; ++p) {
    *p = ascii_lower(*p);
  }
}

}  // namespace ordwell
