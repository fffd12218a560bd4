#include "engine/command_word.h"

#include <algorithm>
#include <string>

#include "engine/byte_set.h"
#include "games/console_commands.h"

namespace ordwell {
namespace {

// String literals: data() is NUL-terminated.
constexpr std::string_view kSetWords[kSetWordCount] = {"", "set", "seta", "sets", "setu", "setau", "setas"};

struct Handled {
  std::string_view word;
  CommandKind kind;
};
constexpr Handled kHandled[] = {
    {"bind", CommandKind::kBind},           {"unbind", CommandKind::kUnbind},
    {"unbindall", CommandKind::kUnbindAll}, {"exec", CommandKind::kExec},
    {"alias", CommandKind::kAlias},         {"unalias", CommandKind::kUnalias},
    {"unaliasall", CommandKind::kUnaliasAll}, {"cvar_restart", CommandKind::kCvarRestart},
};

// The first bytes of the words above, in either case: most command words
// (a bare variable's name, a game's own command) begin otherwise and skip
// the comparisons.
constexpr ByteSet make_handled_first_bytes() {
  ByteSet first{};
  auto add = [&first](const char* word) {
    const char c = word[0];
    first[static_cast<unsigned char>(c)] = true;
    if (c >= 'a' && c <= 'z') first[static_cast<unsigned char>(c - 32)] = true;
  };
  for (int i = 1; i < kSetWordCount; ++i) add(kSetWords[i].data());
  for (const Handled& handled : kHandled) add(handled.word.data());
  return first;
}
constexpr ByteSet kHandledFirstBytes = make_handled_first_bytes();

constexpr std::size_t longest_handled_word() {
  std::size_t longest = 0;
  for (int i = 1; i < kSetWordCount; ++i) longest = std::max(longest, kSetWords[i].size());
  for (const Handled& handled : kHandled) longest = std::max(longest, handled.word.size());
  return longest;
}
constexpr std::size_t kLongestHandledWord = longest_handled_word();

// A word none of the handled ones: a command of some engine, or a variable.
CommandClass not_handled(std::string_view word) {
  CommandClass result;
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
    result.kind = CommandKind::kOther;
  } else if (is_console_command(word)) {
    result.kind = CommandKind::kOther;
  }
  return result;
}

}  // namespace

const char* set_word_text(SetWord word) { return kSetWords[static_cast<int>(word)].data(); }

void lowercase_ascii(std::string& text) {
  for (char& c : text) c = ascii_lower(c);
}

CommandClass classify_command(std::string_view word) {
  CommandClass result;
  if (word.empty() || word.size() > kLongestHandledWord || !in_set(kHandledFirstBytes, word[0])) {
    return not_handled(word);
  }
  // Lower-cased once, then compared whole with each word of the tables
  // (which are lower case).
  char folded[kLongestHandledWord];
  for (std::size_t i = 0; i < word.size(); ++i) folded[i] = ascii_lower(word[i]);
  const std::string_view lower(folded, word.size());
  for (int i = 1; i < kSetWordCount; ++i) {
    if (lower == kSetWords[i]) {
      result.kind = CommandKind::kSet;
      result.set_word = static_cast<SetWord>(i);
      return result;
    }
  }
  for (const Handled& handled : kHandled) {
    if (lower == handled.word) {
      result.kind = handled.kind;
      return result;
    }
  }
  return not_handled(word);
}

}  // namespace ordwell
