/*
 * Formats printf-style text into a 512-byte stack buffer and passes it to write, formatting again
 * into an exactly sized heap buffer when it does not fit.
 */
#include "engine/output_text.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace ordwell {

void OutputText::print(const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int needed = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  // A negative result writes nothing and marks no failure.
  if (needed >= 0 && static_cast<std::size_t>(needed) < sizeof small) {
    write(small, static_cast<std::size_t>(needed));
  } else if (needed >= 0) {
    std::vector<char> large(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(large.data(), large.size(), format, again);
    write(large.data(), static_cast<std::size_t>(needed));
  }
  va_end(again);
}

}  // namespace ordwell
