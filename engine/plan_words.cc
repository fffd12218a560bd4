#include "engine/plan_words.h"

#include "engine/byte_set.h"
#include "engine/command_word.h"

namespace ordwell {
namespace {

constexpr std::string_view kAlias = "alias";
constexpr std::string_view kUnbind = "unbind";
constexpr std::string_view kCvarRestart = "cvar_restart";

// The bytes a searched word can begin with.
constexpr ByteSet kFirstBytes = byte_set("aAuUcC/*");

// word: lower case. Its second byte is tried first, since the first bytes
// are common letters.
bool word_at(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  const char second = text[at + 1];
  if (second != word[1] && second != word[1] - 32) return false;
  return equal_ignoring_case(text.substr(at, word.size()), word);
}

}  // namespace

std::size_t next_plan_word(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (!in_set(kFirstBytes, c)) continue;
    switch (c) {
      case 'a':
      case 'A':
        if (word_at(text, i, kAlias)) return i;
        break;
      case 'u':
      case 'U':
        if (word_at(text, i, kUnbind)) return i;
        break;
      case 'c':
      case 'C':
        if (word_at(text, i, kCvarRestart)) return i;
        break;
      case '/':
        if (i + 1 < text.size() && text[i + 1] == '*') return i;
        break;
      default:  // '*'
        if (i + 1 < text.size() && text[i + 1] == '/') return i;
        break;
    }
  }
  return text.size();
}

}  // namespace ordwell
