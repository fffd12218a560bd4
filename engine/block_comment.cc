#include "engine/block_comment.h"

#include "engine/line_cutter.h"

namespace ordwell {
namespace {

constexpr std::string_view kBlockOpen = "/*";
constexpr std::string_view kBlockClose = "*/";

}  // namespace

bool block_comment_line(std::string_view line, bool closed_later, bool& in_block, std::string_view& rest) {
  rest = std::string_view();
  std::string_view text = trim_ascii_blanks(line);
  if (!in_block) {
    if (text.substr(0, kBlockOpen.size()) != kBlockOpen) return false;
    if (!closed_later && text.find(kBlockClose, kBlockOpen.size()) == std::string_view::npos) return false;
    in_block = true;
    text.remove_prefix(kBlockOpen.size());
  }
  const std::size_t close = text.find(kBlockClose);
  if (close != std::string_view::npos) {
    in_block = false;
    rest = trim_ascii_blanks(text.substr(close + kBlockClose.size()));
  }
  return true;
}

}  // namespace ordwell
