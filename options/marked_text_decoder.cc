#include "options/marked_text_decoder.h"

#include "common/text_encoding.h"

namespace ordwell {
namespace {

// The longest byte-order mark (UTF-8's).
constexpr std::size_t kLongestMark = 3;
constexpr std::size_t kUtf16Unit = 2;

bool is_high_surrogate(unsigned char first, unsigned char second, bool big_endian) {
  const unsigned char high_byte = big_endian ? first : second;
  return high_byte >= 0xD8 && high_byte <= 0xDB;
}

}  // namespace

void MarkedTextDecoder::detect(bool last) {
  if (held_.size() < kLongestMark && !last) return;
  const std::string_view start(held_);
  if (start.substr(0, 2) == "\xFF\xFE" || start.substr(0, 2) == "\xFE\xFF") {
    encoding_ = Encoding::kUtf16;
    mark_ = held_.substr(0, 2);
    held_.erase(0, 2);
    return;
  }
  if (start.substr(0, 3) == "\xEF\xBB\xBF") held_.erase(0, 3);
  encoding_ = Encoding::kBytes;
}

std::string_view MarkedTextDecoder::decode(std::string_view bytes, bool last) {
  held_.append(bytes);
  if (encoding_ == Encoding::kUnknown) detect(last);
  if (encoding_ == Encoding::kUnknown) return {};
  if (encoding_ == Encoding::kBytes) {
    text_.swap(held_);
    held_.clear();
    return text_;
  }
  // UTF-16: whole units only, and never half of a surrogate pair, unless
  // this is the end (the decoder then writes U+FFFD for what is left over).
  std::size_t usable = held_.size();
  if (!last) {
    usable -= usable % kUtf16Unit;
    if (usable >= kUtf16Unit &&
        is_high_surrogate(static_cast<unsigned char>(held_[usable - 2]),
                          static_cast<unsigned char>(held_[usable - 1]), mark_ == "\xFE\xFF")) {
      usable -= kUtf16Unit;
    }
  }
  decode_marked_text(mark_ + held_.substr(0, usable), text_);
  held_.erase(0, usable);
  return text_;
}

}  // namespace ordwell
