#include <windows.h>

#include <cerrno>
#include <cstring>

#include "platform/system_error.h"

namespace ordwell {
namespace {

// FormatMessage texts end in CR LF (sometimes after a blank); the detail
// line brings its own line end.
std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

std::string message_for(DWORD code) {
  wchar_t* wide = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&wide), 0, nullptr);
  if (length == 0 || wide == nullptr) return "Error " + std::to_string(code);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), nullptr, 0,
                                        nullptr, nullptr);
  std::string text(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0) {
    WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), &text[0], bytes, nullptr,
                        nullptr);
  }
  LocalFree(wide);
  return trimmed(text);
}

}  // namespace

void clear_system_error() {
  SetLastError(0);
  errno = 0;
}

// The C runtime's file calls set errno and, through the Win32 calls beneath
// them, the last error too; the Win32 text is the one Windows users know.
std::string last_system_error_text() {
  const DWORD code = GetLastError();
  if (code != 0) return message_for(code);
  return errno != 0 ? std::strerror(errno) : "Unknown error";
}

bool last_system_error_is_missing() {
  const DWORD code = GetLastError();
  if (code != 0) return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
  return errno == ENOENT;
}

}  // namespace ordwell
