/*
 * Answers, by binary search, whether a word is a name in a table sorted by byte order of
 * lower-case names; only the word is lowered.
 */
#include "games/console_commands.h"

#include <algorithm>

#include "common/text.h"

namespace ordwell {
namespace {

// Byte order of the lower-cased word against a (lower-case) table name.
int compare_lowered(std::string_view word, const char* name) {
  std::size_t i = 0;
  for (; i < word.size() && name[i] != '\0'; ++i) {
    const auto a = static_cast<unsigned char>(ascii_lower(word[i]));
    const auto b = static_cast<unsigned char>(name[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  // A longer word with the name as its prefix sorts after it: "binds" against "bind" gives 1.
  if (i < word.size()) return 1;
  return name[i] == '\0' ? 0 : -1;
}

bool sorted_has(const char* const* begin, const char* const* end, std::string_view word) {
  if (word.empty()) return false;
  const char* const* found = std::lower_bound(
      begin, end, word, [](const char* name, std::string_view w) { return compare_lowered(w, name) > 0; });
  return found != end && compare_lowered(word, *found) == 0;
}

}  // namespace

bool GameCommands::has(std::string_view word) const { return sorted_has(names, names + count, word); }

bool is_console_command(std::string_view word) {
  return sorted_has(kConsoleCommandNames, kConsoleCommandNames + kConsoleCommandCount, word);
}

}  // namespace ordwell
