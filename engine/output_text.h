// The organised document as it is written: bytes appended to a string, so
// that one conversion gives the same bytes to a file, a stream or a page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ordwell {

// The line end of every line Ordwell writes: a blank, CR, LF.
constexpr const char kLineEnd[] = " \r\n";

class OutputText {
 public:
  explicit OutputText(std::string& bytes) : bytes_(bytes) {}
  void write(const char* bytes, std::size_t length) { bytes_.append(bytes, length); }
  void put(std::string_view text) { bytes_.append(text); }
  void blanks(std::size_t count) { bytes_.append(count, ' '); }

 private:
  std::string& bytes_;
};

}  // namespace ordwell
