// printf-style formatting into one of two program-wide buffers, so that two
// results can be used together (e.g. a message and its caption).
#pragma once

#include "common/limits.h"

namespace ordwell {

// Formats into buffer (call count & 1) of kFormatTempSize bytes; the result
// stays valid until the second call after this one. Over-long results are
// cut to fit.
const char* format_temp(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Tests start from the first buffer again.
void reset_format_temp();

}  // namespace ordwell
