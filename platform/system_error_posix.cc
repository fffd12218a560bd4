#include <cerrno>
#include <cstring>

#include "platform/system_error.h"

namespace ordwell {

void clear_system_error() { errno = 0; }

std::string last_system_error_text() {
  const int code = errno;
  // errno 0 means the call failed without the system saying why.
  return code != 0 ? std::strerror(code) : "Unknown error";
}

bool last_system_error_is_missing() { return errno == ENOENT || errno == ENOTDIR; }

}  // namespace ordwell
