/*
 * Moves text between the program's UTF-8 strings and the wide Windows calls. Each wrapper converts
 * on the way in or out, and sizes its buffer from the length the call reports or from a fixed cap.
 */
#include "shell/utf8_win32.h"

#include <vector>

namespace ordwell {
namespace {
// The longest path the wide file calls take (with the \\?\ form).
constexpr DWORD kMaxWidePath = 32768;
}  // namespace

std::string command_line_utf8() { return to_utf8(GetCommandLineW()); }

std::string module_path_utf8(HINSTANCE instance) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD got = GetModuleFileNameW(instance, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (got == 0) return std::string();
    // GetModuleFileNameW returns the full buffer size when it had to cut the path. Only a count
    // below the size means the whole path fit.
    if (got < buffer.size()) return to_utf8(std::wstring_view(buffer.data(), got));
    // Doubling from MAX_PATH gives up once the buffer reaches the wide-path cap, and returns empty
    // text rather than a cut path.
    if (buffer.size() >= kMaxWidePath) return std::string();
    buffer.resize(buffer.size() * 2);  // cut: try again with more room
  }
}

std::string full_path_utf8(const std::string& path) {
  const std::wstring wide = to_utf16(path);
  std::vector<wchar_t> buffer(kMaxWidePath);
  const DWORD got = GetFullPathNameW(wide.c_str(), kMaxWidePath, buffer.data(), nullptr);
  // A result at or above the buffer size is the size the path would need, not a copied length. In
  // that case, as when the call fails with 0, the input comes back unchanged.
  if (got == 0 || got >= kMaxWidePath) return path;
  return to_utf8(std::wstring_view(buffer.data(), got));
}

std::string item_text(HWND dialog, int id, std::size_t max_units) {
  // The extra unit holds the terminating null, so up to max_units characters can still come back.
  std::vector<wchar_t> buffer(max_units + 1);
  const UINT got = GetDlgItemTextW(dialog, id, buffer.data(), static_cast<int>(buffer.size()));
  return to_utf8(std::wstring_view(buffer.data(), got));
}

std::string whole_item_text(HWND dialog, int id) {
  const HWND control = GetDlgItem(dialog, id);
  return control != nullptr ? window_text(control) : std::string();
}

std::string window_text(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
  // got can be less than length if the text changed between the two calls, so the string is built
  // from got.
  const int got = GetWindowTextW(window, buffer.data(), length + 1);
  return to_utf8(std::wstring_view(buffer.data(), static_cast<std::size_t>(got)));
}

void set_item_text(HWND dialog, int id, const std::string& text) {
  SetDlgItemTextW(dialog, id, to_utf16(text).c_str());
}

std::string dropped_file(HDROP drop, UINT index) {
  // A null buffer asks only for the length, without the terminator. A length of 0 means there is
  // no file at that index.
  const UINT length = DragQueryFileW(drop, index, nullptr, 0);
  if (length == 0) return std::string();
  std::vector<wchar_t> buffer(length + 1);
  const UINT got = DragQueryFileW(drop, index, buffer.data(), length + 1);
  return to_utf8(std::wstring_view(buffer.data(), got));
}

int message_box(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  return MessageBoxW(owner, to_utf16(text).c_str(), to_utf16(caption).c_str(), type);
}

}  // namespace ordwell
