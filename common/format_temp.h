// printf-style formatting into one of two buffers, so that two results can
// be used together (e.g. a message and its caption). Each user owns one.
#pragma once

#include <cstdint>
#include <memory>

#include "common/limits.h"

namespace ordwell {

class FormatTemp {
 public:
  FormatTemp();
  // Formats into buffer (call count & 1) of kFormatTempSize bytes; the
  // result stays valid until the second call after this one. Over-long
  // results are cut to fit.
  const char* operator()(const char* format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 2, 3)))
#endif
      ;

 private:
  std::unique_ptr<char[]> buffers_;  // two buffers, one after the other
  int32_t calls_ = 0;
};

}  // namespace ordwell
