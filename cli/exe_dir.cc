#include "cli/exe_dir.h"

#include <unistd.h>

#include <cstring>
#include <vector>

namespace ordwell {
namespace {

constexpr std::size_t kFirstLinkBufferSize = 256;
constexpr std::size_t kMaxLinkBufferSize = 1 << 16;

// The text up to and including its last "/", or "" when it has none.
std::string directory_part(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// readlink does not say how long the target is: grow until it fits.
std::string read_self_link() {
  for (std::size_t size = kFirstLinkBufferSize; size <= kMaxLinkBufferSize; size *= 2) {
    std::vector<char> buffer(size);
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return std::string();
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
  }
  return std::string();
}

}  // namespace

std::string executable_dir(const char* argv0) {
  std::string self = read_self_link();
  if (!self.empty() && self[0] == '/') return directory_part(self);
  if (argv0 != nullptr) return directory_part(argv0);
  return std::string();
}

}  // namespace ordwell
