/*
 * Models how the engine reads an options file into an OptionsSnapshot. Decoded lines are cut into
 * 64 KiB pieces, and each piece is cut at its first NUL, cleaned, skipped when empty or a "//"
 * comment, and lower-cased up to its equals sign. A three-state walk then sends pieces under
 * [options] to apply_key and adds pieces under [prefixes] to the prefix list.
 */
#include "fuzz/model_options.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "fuzz/model_text.h"
#include "fuzz/reference.h"

namespace fuzz {
namespace {

constexpr std::size_t kIntroRoom = 4677;
constexpr std::size_t kMaxPrefixes = 50;
constexpr int32_t kWidestColumn = 1024;
// Lines longer than this are read as pieces, each a line of its own.
constexpr std::size_t kLinePiece = 64 * 1024;

bool begins(const std::string& text, const char* head) { return text.compare(0, std::string(head).size(), head) == 0; }
// Read as signed, so NUL, every control byte, the blank and every byte 0x80-0xFF count as low.
bool low(char c) { return static_cast<signed char>(c) <= 32; }

// Blanks and tabs vanish only before the first double quote, so ` intro_msg = "a b"` becomes
// `intro_msg="a b"`.
std::string clean(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == ' ' || c == '\t') continue;
    if (c == '"') return out + line.substr(i);
    out.push_back(c);
  }
  return out;
}

void take_intro(const std::string& text, OptionsSnapshot& s) {
  std::size_t open = text.find('"');
  if (open == std::string::npos) return;
  std::size_t close = text.find('"', open + 1);
  // Without a closing quote the message runs to the end of the line.
  std::string message = close != std::string::npos ? text.substr(open + 1, close - open - 1) : text.substr(open + 1);
  s.intro = message.substr(0, kIntroRoom);
}

// save_options writes a negative column as "-5": a minus sign right before
// the digits makes the number negative (in 32-bit arithmetic).
int32_t column(const std::string& text) {
  // The number wraps modulo 2^32. In "sets=-5" the minus stands right before the 5, giving 0 - 5.
  // Only the top is clamped, so "sets=2000" gives 1024.
  const std::size_t digits = text.find_first_of("0123456789");
  uint32_t value = static_cast<uint32_t>(model_first_number(text.c_str()));
  if (digits != std::string::npos && digits > 0 && text[digits - 1] == '-') value = 0u - value;
  return std::min(static_cast<int32_t>(value), kWidestColumn);
}

// Keys match by prefix in this order, so any key beginning "set", such as "setting", sets seta. A
// key that matches nothing is ignored.
void apply_key(const std::string& text, OptionsSnapshot& s) {
  if (begins(text, "intro_msg")) {
    take_intro(text, s);
  } else if (begins(text, "set")) {
    s.seta = model_first_number(text.c_str()) != 0;
  } else if (begins(text, "no_sort")) {
    s.no_sort = model_first_number(text.c_str()) != 0;
  } else if (begins(text, "no_unbindall")) {
    s.no_unbindall = model_first_number(text.c_str()) != 0;
  } else if (begins(text, "keep_comments")) {
    s.keep_comments = model_first_number(text.c_str()) != 0;
  } else if (begins(text, "blanks_")) {
    std::string which = text.substr(7);
    if (begins(which, "sets")) {
      s.blanks_sets = column(which);
    } else if (begins(which, "binds")) {
      s.blanks_binds = column(which);
    } else if (begins(which, "aliases")) {
      s.blanks_aliases = column(which);
    }
  }
}

}  // namespace

std::string describe(const OptionsSnapshot& s) {
  std::string out = "seta=" + std::to_string(s.seta) + " no_sort=" + std::to_string(s.no_sort) +
                    " no_unbindall=" + std::to_string(s.no_unbindall) +
                    " keep_comments=" + std::to_string(s.keep_comments) + " sets=" + std::to_string(s.blanks_sets) +
                    " binds=" + std::to_string(s.blanks_binds) + " aliases=" + std::to_string(s.blanks_aliases) +
                    " intro=" + printable(s.intro, 100) + " prefixes:";
  for (const std::string& p : s.prefixes) out += " " + printable(p, 40);
  return out;
}

OptionsSnapshot model_load_options(const std::string& file, const std::string& intro_before) {
  enum { kOutside, kOptions, kPrefixes } state = kOutside;
  OptionsSnapshot s;
  s.intro = intro_before;
  const std::string text_of_file = model_decode(file);
  s.has_content = text_of_file.find_first_not_of(" \t\r\n") != std::string::npos;
  std::vector<std::string> pieces;
  for (const std::string& line : model_split_lines(text_of_file)) {
    std::size_t start = 0;
    // An empty line still yields one empty piece, which is skipped below. A 70000-byte line yields
    // pieces of 65536 and 4464 bytes.
    do {
      pieces.push_back(line.substr(start, kLinePiece));
      start += kLinePiece;
    } while (start < line.size());
  }
  for (const std::string& piece : pieces) {
    std::string text = clean(piece.substr(0, piece.find('\0')));
    if (text.empty() || begins(text, "//")) continue;
    // A prefix line without an equals sign is lower-cased whole, while the intro after the equals
    // sign keeps its case.
    text = model_lowercase_until(text, '=');
    switch (state) {
      case kOutside:
        // Headers match by prefix, so "[options]x" opens the section too.
        if (begins(text, "[options]")) {
          state = kOptions;
          s.found_section = true;
        } else if (begins(text, "[prefixes]")) {
          state = kPrefixes;
          s.found_section = true;
        }
        break;
      case kOptions:
        if (begins(text, "[prefixes]")) {
          state = kPrefixes;
          s.found_section = true;
        } else {
          apply_key(text, s);
        }
        break;
      case kPrefixes:
        if (begins(text, "[options]")) {
          state = kOptions;
          s.found_section = true;
        } else if (!low(text[0])) {
          // With 50 prefixes held, the next prefix line closes the section instead of being added.
          if (s.prefixes.size() >= kMaxPrefixes) {
            state = kOutside;
          } else {
            std::size_t cut = 0;
            while (cut < text.size() && !low(text[cut])) ++cut;
            // The prefix ends at its first low byte, so "ab\x01c" gives "ab".
            s.prefixes.push_back(text.substr(0, cut));
          }
        }
        break;
    }
  }
  return s;
}

}  // namespace fuzz
