#include "common/text.h"

namespace ordwell {

bool begins_with_ignoring_case(const char* text, const char* head) {
  for (; *head != '\0'; ++head, ++text) {
    char c = *text;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    if (c != *head) return false;
  }
  return true;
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

}  // namespace ordwell
