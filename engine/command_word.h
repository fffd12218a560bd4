// What the first word of a console command makes of it. Command words are
// matched whole and without case, as the games match them: "setinfo" is not
// "set", "bindlist" is not "bind".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/text.h"

namespace ordwell {

enum class CommandKind {
  kBind,
  kUnbind,
  kUnbindAll,
  kSet,  // one of the set family; see SetWord
  kExec,
  kAlias,
  kUnalias,
  kUnaliasAll,
  kCvarRestart,
  kOther,     // a console command of some engine, or "+..." / "-..."
  kVariable,  // anything else: the bare form "name value"
};

// The word a variable line was written with. The order is the order in
// which a word gives way to a later one for the same name: a flag word is
// never given up for plain "set" or the bare form.
enum class SetWord : uint8_t {
  kBare = 0,
  kSet,
  kSeta,
  kSets,
  kSetu,
  kSetau,
  kSetas,
};
constexpr int kSetWordCount = 7;

// "" for the bare form, else the lower-case word.
const char* set_word_text(SetWord word);

struct CommandClass {
  CommandKind kind = CommandKind::kVariable;
  SetWord set_word = SetWord::kBare;  // kSet only
};

// word: the command's first word as the scanner read it.
CommandClass classify_command(std::string_view word);

// True when a and b are equal but for ASCII case. Inline: the loops that
// look up names call it for every name they pass.
inline bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Most names are spelled alike: equal bytes need no folding.
    if (a[i] != b[i] && ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}
// ASCII letters of text turned to lower case.
void lowercase_ascii(std::string& text);
// text with its ASCII letters in lower case: the key of a name that the
// games match without case.
inline std::string lowered(std::string text) {
  lowercase_ascii(text);
  return text;
}

}  // namespace ordwell
