#include "engine/command_word.h"

#include <string>

#include "engine/byte_set.h"
#include "engine/console_commands.h"

namespace ordwell {
namespace {

constexpr const char* kSetWords[kSetWordCount] = {"", "set", "seta", "sets", "setu", "setau", "setas"};

struct Handled {
  const char* word;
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
  for (int i = 1; i < kSetWordCount; ++i) add(kSetWords[i]);
  for (const Handled& handled : kHandled) add(handled.word);
  return first;
}
constexpr ByteSet kHandledFirstBytes = make_handled_first_bytes();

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

const char* set_word_text(SetWord word) { return kSetWords[static_cast<int>(word)]; }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

void lowercase_ascii(std::string& text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
}

CommandClass classify_command(std::string_view word) {
  CommandClass result;
  if (word.empty() || !in_set(kHandledFirstBytes, word[0])) return not_handled(word);
  for (int i = 1; i < kSetWordCount; ++i) {
    if (equal_ignoring_case(word, kSetWords[i])) {
      result.kind = CommandKind::kSet;
      result.set_word = static_cast<SetWord>(i);
      return result;
    }
  }
  for (const Handled& handled : kHandled) {
    if (equal_ignoring_case(word, handled.word)) {
      result.kind = handled.kind;
      return result;
    }
  }
  return not_handled(word);
}

}  // namespace ordwell
