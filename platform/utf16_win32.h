// UTF-8 inside, UTF-16 at the edge: the conversions that every wide Windows
// call of the program goes through. Header-only so that both the file
// services and the window code share them without a library of their own.
#pragma once

#include <cstddef>
#include <windows.h>

#include <string>
#include <string_view>

namespace ordwell {

// Invalid UTF-8 becomes U+FFFD, as MultiByteToWideChar does.
inline std::wstring to_utf16(std::string_view utf8) {
  if (utf8.empty()) return std::wstring();
  const int length = static_cast<int>(utf8.size());
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, &wide[0], units);
  return wide;
}

inline std::string to_utf8(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int length = static_cast<int>(wide.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, &utf8[0], bytes, nullptr, nullptr);
  return utf8;
}

}  // namespace ordwell
