/*
 * Flags an input having a line, split at CR or LF, that names alias or cvar_restart in any case
 * and opens a quote straight after a word byte.
 */
#include "fuzz/reread_reach.h"

#include <cctype>
#include <cstddef>

namespace fuzz {
namespace {

// As signed char, bytes 0x80-0xFF are negative, so they count as blanks too.
bool blank(char c) { return static_cast<signed char>(c) <= 32; }

}  // namespace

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
    // The word unalias contains alias, so one search covers both.
    if (inside && (line.find("alias") != std::string::npos || line.find("cvar_restart") != std::string::npos)) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace fuzz
