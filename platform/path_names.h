// Where the file name in a path starts, by the separators of the system the
// program runs on: a backslash is an ordinary letter of a POSIX name
// ("cfg\backup" is one folder there), while Windows takes either.
#pragma once

#include <cstddef>
#include <string_view>

namespace ordwell {

#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "\\/";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// The index of the first byte after the last separator (0 for a bare name).
inline std::size_t file_name_start(std::string_view path) {
  const std::size_t separator = path.find_last_of(kPathSeparators);
  return separator == std::string_view::npos ? 0 : separator + 1;
}

}  // namespace ordwell
