#include "fuzz/reread_reach.h"

#include <cctype>
#include <cstddef>

#include "engine/own_lines.h"

namespace fuzz {
namespace {

bool blank(char c) { return static_cast<signed char>(c) <= 32; }

}  // namespace

bool holds_a_comment_like_a_title(const std::string& input) {
  for (std::size_t at = input.find("//"); at != std::string::npos; at = input.find("//", at + 2)) {
    std::size_t begin = at + 2;
    std::size_t end = begin;
    while (end < input.size() && input[end] != '\n' && input[end] != '\r') ++end;
    while (begin < end && blank(input[begin])) ++begin;
    while (end > begin && blank(input[end - 1])) --end;
    const std::string kept = "\t// " + input.substr(begin, end - begin) + " ";
    if (ordwell::own_line_kind(kept, true) != ordwell::OwnLine::kNone) return true;
  }
  return false;
}

bool clears_with_a_quote_inside_a_word(const std::string& input) {
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = start;
    while (end < input.size() && input[end] != '\n' && input[end] != '\r') ++end;
    std::string line = input.substr(start, end - start);
    bool inside = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '"') continue;
      if (!quoted && i > 0 && line[i - 1] != '"' && !blank(line[i - 1])) inside = true;
      quoted = !quoted;
    }
    for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (inside && (line.find("unbind") != std::string::npos || line.find("unalias") != std::string::npos ||
                   line.find("cvar_restart") != std::string::npos)) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace fuzz
