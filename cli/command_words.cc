/*
 * Splits a Windows command line in one left-to-right pass. The program name is skipped under its
 * own simpler rules. Each later word is built from runs of backslashes followed by one character,
 * with a flag for whether the scan is inside quotes.
 */
#include "cli/command_words.h"

namespace ordwell {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<CommandWord> split_windows_command_line(const std::string& line) {
  std::vector<CommandWord> words;
  std::size_t p = 0;
  const std::size_t end = line.size();
  // The program name: no backslash rules, a quote only groups.
  if (p < end && line[p] == '"') {
    ++p;
    while (p < end && line[p] != '"') ++p;
    if (p < end) ++p;
  } else {
    while (p < end && !is_blank(line[p])) ++p;
  }

  for (;;) {
    while (p < end && is_blank(line[p])) ++p;
    if (p >= end) break;
    CommandWord word;
    bool quoted = false;
    for (;;) {
      std::size_t backslashes = 0;
      while (p < end && line[p] == '\\') {
        ++backslashes;
        ++p;
      }
      bool copy = true;
      if (p < end && line[p] == '"') {
        // Three backslashes then a quote give one backslash and a literal quote; two give one
        // backslash, and the quote switches quoting.
        if (backslashes % 2 == 0) {
          if (quoted && p + 1 < end && line[p + 1] == '"') {
            ++p;  // "" inside quotes: one literal quote
          } else {
            copy = false;
            quoted = !quoted;
          }
        }
        backslashes /= 2;
      }
      // Backslashes not followed by a quote are kept in full.
      word.text.append(backslashes, '\\');
      // An unclosed quote runs the word to the end of the line.
      if (p >= end || (!quoted && is_blank(line[p]))) break;
      if (copy) {
        const char c = line[p];
        if (!quoted && (c == '*' || c == '?')) word.has_wildcards = true;
        word.text.push_back(c);
      }
      ++p;
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace ordwell
