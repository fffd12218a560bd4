#include "cli/exe_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

namespace ordwell {
namespace {

// The text up to and including its last "/", or "" when it has none.
std::string directory_part(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool is_executable_file(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

#if defined(__APPLE__)
// macOS has no /proc: the loader knows the path it started.
std::string read_self_path() {
  uint32_t size = 0;
  _NSGetExecutablePath(nullptr, &size);  // tells the size needed
  std::vector<char> buffer(size + 1u, '\0');
  if (_NSGetExecutablePath(buffer.data(), &size) != 0) return std::string();
  return std::string(buffer.data());
}
#else
constexpr std::size_t kFirstLinkBufferSize = 256;
constexpr std::size_t kMaxLinkBufferSize = 1 << 16;

// readlink does not say how long the target is: grow until it fits.
std::string read_self_path() {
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
#endif

}  // namespace

std::string directory_on_path(const std::string& name, const std::string& path_list) {
  std::size_t start = 0;
  while (start <= path_list.size()) {
    std::size_t end = path_list.find(':', start);
    if (end == std::string::npos) end = path_list.size();
    std::string dir = path_list.substr(start, end - start);
    if (dir.empty()) dir = ".";
    if (dir.back() != '/') dir += '/';
    if (is_executable_file(dir + name)) return dir;
    start = end + 1;
  }
  return std::string();
}

std::string executable_dir(const char* argv0) {
  const std::string self = read_self_path();
  if (!self.empty()) return directory_part(self);
  if (argv0 == nullptr || argv0[0] == '\0') return std::string();
  const std::string name = argv0;
  if (name.find('/') != std::string::npos) return directory_part(name);
  // Started by a bare name: the shell found it on PATH, so look there too.
  const char* path_list = std::getenv("PATH");
  return path_list != nullptr ? directory_on_path(name, path_list) : std::string();
}

}  // namespace ordwell
