// An options file's text, decoded chunk by chunk as the file is read: a
// UTF-16 file with its byte-order mark becomes UTF-8, a UTF-8 mark is
// dropped, anything else passes as it is. Reading in chunks keeps memory
// bounded whatever the file holds.
#pragma once

#include <string>
#include <string_view>

namespace ordwell {

class MarkedTextDecoder {
 public:
  // bytes: the next chunk of the file; last: nothing follows it. Returns the
  // text decoded so far, valid until the next call. A few bytes may be held
  // back (until the mark is known, an odd byte, half of a surrogate pair).
  std::string_view decode(std::string_view bytes, bool last);

 private:
  enum class Encoding { kUnknown, kBytes, kUtf16 };
  void detect(bool last);

  Encoding encoding_ = Encoding::kUnknown;
  std::string mark_;  // the UTF-16 mark, put before each chunk for the decoder
  std::string held_;
  std::string text_;
};

}  // namespace ordwell
