#include "common/format_temp.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace ordwell {
namespace {
char g_buffers[2][kFormatTempSize];
int32_t g_calls = 0;
}  // namespace

const char* format_temp(const char* format, ...) {
  char* buffer = g_buffers[g_calls & 1];
  // Unsigned step: the counter wraps instead of overflowing.
  g_calls = static_cast<int32_t>(static_cast<uint32_t>(g_calls) + 1u);
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, kFormatTempSize, format, args);
  va_end(args);
  return buffer;
}

void reset_format_temp() { g_calls = 0; }

}  // namespace ordwell
