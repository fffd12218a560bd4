// The organised document as it is written: bytes appended to a string, so
// that one conversion gives the same bytes to a file, a stream or a page.
// With a sink, the string is handed over in pieces as it fills, so a large
// document never stands whole in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ordwell {

// The line end of every line Ordwell writes: a blank, CR, LF.
constexpr const char kLineEnd[] = " \r\n";

// Takes the document piece by piece, in order.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void take(std::string_view piece) = 0;
};

// About the size of the pieces a sink gets.
constexpr std::size_t kOutputPieceBytes = 64 * 1024;

class OutputText {
 public:
  explicit OutputText(std::string& bytes) : bytes_(bytes) {}
  // bytes is the buffer; sink gets its contents whenever it holds a piece,
  // and the rest at flush.
  OutputText(std::string& bytes, OutputSink& sink) : bytes_(bytes), sink_(&sink) {}
  void write(const char* bytes, std::size_t length) {
    bytes_.append(bytes, length);
    pass_on_full_piece();
  }
  void put(std::string_view text) {
    // Most pieces are a quote, a blank or a line end: byte by byte they
    // cost a few instructions, where an append of a string costs a call.
    if (text.size() <= kShortPiece) {
      for (const char c : text) bytes_.push_back(c);
    } else {
      bytes_.append(text);
    }
    pass_on_full_piece();
  }
  void blanks(std::size_t count) {
    bytes_.append(count, ' ');
    pass_on_full_piece();
  }
  // Hands what is left to the sink (none: nothing to do).
  void flush() {
    if (sink_ == nullptr || bytes_.empty()) return;
    passed_on_ += bytes_.size();
    sink_->take(bytes_);
    bytes_.clear();
  }
  // Bytes written so far, those passed on included.
  std::size_t size() const { return passed_on_ + bytes_.size(); }

 private:
  static constexpr std::size_t kShortPiece = 4;

  void pass_on_full_piece() {
    if (sink_ != nullptr && bytes_.size() >= kOutputPieceBytes) flush();
  }

  std::string& bytes_;
  OutputSink* sink_ = nullptr;
  std::size_t passed_on_ = 0;
};

}  // namespace ordwell
