#include "cli/exe_dir.h"

#include <windows.h>

#include <vector>

#include "platform/utf16_win32.h"

namespace ordwell {
namespace {

constexpr DWORD kFirstModuleBufferSize = MAX_PATH;
constexpr DWORD kMaxModuleBufferSize = 1 << 15;  // the longest path Windows has

// The text up to and including its last "\" or "/", or "" when it has none.
std::string directory_part(const std::string& path) {
  std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

// GetModuleFileName cuts a long path silently: grow until it fits.
std::string module_path() {
  for (DWORD size = kFirstModuleBufferSize; size <= kMaxModuleBufferSize; size *= 2) {
    std::vector<wchar_t> buffer(size);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) return std::string();
    if (length < size) return to_utf8(std::wstring_view(buffer.data(), length));
  }
  return std::string();
}

}  // namespace

std::string executable_dir(const char* argv0) {
  const std::string self = module_path();
  if (!self.empty()) return directory_part(self);
  return argv0 != nullptr ? directory_part(argv0) : std::string();
}

}  // namespace ordwell
