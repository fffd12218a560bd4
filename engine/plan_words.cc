#include "engine/plan_words.h"

#include <cstring>

#include "engine/byte_blocks.h"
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

// True when a searched word begins at at.
bool plan_word_at(std::string_view text, std::size_t at) {
  switch (text[at]) {
    case 'a':
    case 'A':
      return word_at(text, at, kAlias);
    case 'u':
    case 'U':
      return word_at(text, at, kUnbind);
    case 'c':
    case 'C':
      return word_at(text, at, kCvarRestart);
    case '/':
      return at + 1 < text.size() && text[at + 1] == '*';
    case '*':
      return at + 1 < text.size() && text[at + 1] == '/';
    default:
      return false;
  }
}

#if defined(ORDWELL_BYTE_BLOCKS)
// The places in the block at at (whose next byte the text also holds) where
// the first two bytes of a searched word stand: "al", "un", "cv" in any case,
// "/*", "*/". The case is folded by setting the 0x20 bit, which "/" and "*"
// already have; the few other bytes it folds onto them are weeded out by
// plan_word_at.
uint32_t word_starts_in_block(const char* at) {
  const ByteBlock fold = splat(0x20);
  const ByteBlock first = either(load_block(at), fold);
  const ByteBlock second = either(load_block(at + 1), fold);
  auto pair = [&](char a, char b) { return both(equal_bytes(first, splat(a)), equal_bytes(second, splat(b))); };
  return marked_bits(either(either(either(pair('a', 'l'), pair('u', 'n')), either(pair('c', 'v'), pair('/', '*'))),
                            pair('*', '/')));
}
#endif

}  // namespace

std::size_t next_plan_word(std::string_view text, std::size_t from) {
  std::size_t i = from;
#if defined(ORDWELL_BYTE_BLOCKS)
  // A block also reads the byte after it.
  for (; text.size() > kByteBlock && i < text.size() - kByteBlock; i += kByteBlock) {
    for (uint32_t starts = word_starts_in_block(text.data() + i); starts != 0; starts &= starts - 1) {
      const std::size_t at = i + lowest_bit(starts);
      if (plan_word_at(text, at)) return at;
    }
  }
#endif
  for (; i < text.size(); ++i) {
    if (in_set(kFirstBytes, text[i]) && plan_word_at(text, i)) return i;
  }
  return text.size();
}

std::size_t last_block_close(std::string_view text) {
  // Forward from "*" to "*" at memchr speed: configs hold few of them, and
  // a search from the end would go byte by byte.
  std::size_t last = std::string_view::npos;
  const char* const end = text.data() + text.size();
  const char* p = text.data();
  while (p < end) {
    const auto* star = static_cast<const char*>(std::memchr(p, '*', static_cast<std::size_t>(end - p)));
    if (star == nullptr) break;
    if (star + 1 < end && star[1] == '/') last = static_cast<std::size_t>(star - text.data());
    p = star + 1;
  }
  return last;
}

}  // namespace ordwell
