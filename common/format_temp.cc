/*
 * Formats into the two halves of one heap block in turn, so each result survives the next call and
 * is overwritten by the one after.
 */
#include "common/format_temp.h"

#include <cstdarg>
#include <cstdio>

namespace ordwell {

FormatTemp::FormatTemp() : buffers_(new char[2 * kFormatTempSize]) {}

const char* FormatTemp::operator()(const char* format, ...) {
  // The low bit of calls_ picks the half: calls 0 and 2 write the first, 1 and 3 the second.
  char* buffer = buffers_.get() + (calls_ & 1) * kFormatTempSize;
  // Unsigned step: the counter wraps instead of overflowing.
  calls_ = static_cast<int32_t>(static_cast<uint32_t>(calls_) + 1u);
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, kFormatTempSize, format, args);
  va_end(args);
  return buffer;
}

}  // namespace ordwell
