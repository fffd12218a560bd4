#include "cli/wildcard_expansion.h"

#include <algorithm>

namespace ordwell {
namespace {

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length of the UTF-8 sequence that starts at text[at] (1 for a stray
// continuation byte, so that the walk always moves on).
std::size_t sequence_length(std::string_view text, std::size_t at) {
  std::size_t length = 1;
  while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

bool less_ignoring_case(const std::string& a, const std::string& b) {
  const auto folded_less = [](char x, char y) {
    return static_cast<unsigned char>(fold(x)) < static_cast<unsigned char>(fold(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded_less)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded_less)) return false;
  return a < b;  // names that differ only in case keep one order
}

bool has_wildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// The folder part of a pattern: up to its last separator, or a drive
// ("C:") when it has none.
std::size_t folder_length(const std::string& pattern) {
  const std::size_t separator = pattern.find_last_of("\\/");
  if (separator != std::string::npos) return separator + 1;
  if (pattern.size() >= 2 && pattern[1] == ':') return 2;
  return 0;
}

}  // namespace

bool file_name_matches(std::string_view name, std::string_view pattern) {
  std::size_t p = 0;
  std::size_t n = 0;
  // Where the last "*" was, and the name position it has taken up to: on a
  // mismatch the star takes one more character and matching goes on.
  std::size_t star = std::string_view::npos;
  std::size_t star_name = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = ++p;
      star_name = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      n += sequence_length(name, n);
    } else if (p < pattern.size() && fold(pattern[p]) == fold(name[n])) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      star_name += sequence_length(name, star_name);
      p = star;
      n = star_name;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> expand_pattern(const std::string& pattern, const FolderLister& lister) {
  const std::size_t split = folder_length(pattern);
  const std::string folder = pattern.substr(0, split);
  const std::string last = pattern.substr(split);
  std::vector<std::string> names;
  if (has_wildcard(folder) || !lister.list(folder, names)) return {pattern};
  std::vector<std::string> matches;
  for (const std::string& name : names) {
    if (name == "." || name == "..") continue;
    if (file_name_matches(name, last)) matches.push_back(name);
  }
  if (matches.empty()) return {pattern};
  std::sort(matches.begin(), matches.end(), less_ignoring_case);
  for (std::string& match : matches) match.insert(0, folder);
  return matches;
}

}  // namespace ordwell
