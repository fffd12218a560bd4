// The reader is lenient, because the file is hand-edited as often as it is
// written by save_options: blanks and tabs before the first double quote,
// key case, comments, empty lines and unknown lines are all tolerated.
#include "options/options_lines.h"

#include <cstdint>
#include <cstring>

#include "common/limits.h"
#include "common/text.h"
#include "games/game_choice.h"

namespace ordwell {
namespace {

// Removes blanks and tabs up to the first double quote; from a double quote
// on, everything stays as written (the intro message keeps its blanks).
void clean_line(char* text) {
  char* out = text;
  for (const char* in = text;; ++in) {
    char c = *in;
    if (c == ' ' || c == '\t') continue;
    if (c == '\0') {
      *out = '\0';
      return;
    }
    if (c == '"') {
      std::memmove(out, in, std::strlen(in) + 1);
      return;
    }
    *out++ = c;
  }
}

bool is_control_or_high(char c) { return static_cast<signed char>(c) <= 32; }

bool is_blank_or_line_end(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool flag_value(const char* text) { return first_number(text) != 0; }

// The first number of text, negative when a minus sign stands directly
// before its digits: save_options writes negative columns as "-5", and they
// must come back as they went.
int32_t signed_first_number(const char* text) {
  const char* digits = text;
  while (*digits != '\0' && !(*digits >= '0' && *digits <= '9')) ++digits;
  const auto value = static_cast<uint32_t>(first_number(digits));
  const bool negative = digits > text && digits[-1] == '-';
  // Unsigned arithmetic: the 32-bit wrap of first_number, without overflow.
  return static_cast<int32_t>(negative ? 0u - value : value);
}

int32_t column_value(const char* text) { return limit_column(signed_first_number(text)); }

// The message between the first two double quotes. A line without a closing
// quote (hand editing) gives the rest of the line.
void take_intro(Settings& s, const char* text) {
  const char* open = std::strchr(text, '"');
  if (open == nullptr) return;
  const char* begin = open + 1;
  const char* close = std::strchr(begin, '"');
  std::size_t length =
      close != nullptr ? static_cast<std::size_t>(close - begin) : std::strlen(begin);
  if (length > kMaxIntroLength) length = kMaxIntroLength;
  std::memcpy(s.intro_msg, begin, length);
  s.intro_msg[length] = '\0';
}

// The key of a cleaned line: what stands before "=" (the whole line without one).
std::string key_of(const char* text) {
  const char* equals = std::strchr(text, '=');
  return equals != nullptr ? std::string(text, static_cast<std::size_t>(equals - text)) : text;
}

// A number-valued line is read from its first digits wherever they stand;
// one without any reads as 0, which is worth telling.
std::string number_problem(const char* text) {
  const char* equals = std::strchr(text, '=');
  const char* value = equals != nullptr ? equals + 1 : "";
  for (const char* c = value; *c != '\0'; ++c) {
    if (*c >= '0' && *c <= '9') return std::string();
  }
  return "bad value '" + std::string(value) + "' for '" + key_of(text) + "' (read as 0)";
}

// A game the program knows (any case); anything else leaves the setting
// as it was, so a mistyped name cannot stop a run, and is told.
std::string take_game(Settings& s, const char* value) {
  if (!is_game_setting(value)) {
    return "unknown game '" + std::string(value) + "' (" + game_setting_names() + "; '" + s.game +
           "' used)";
  }
  s.game = value;
  for (char& c : s.game) c = ascii_lower(c);
  return std::string();
}

// Applies one line of [options]; returns "" or what is wrong with it.
std::string apply_option_line(Settings& s, const char* text) {
  if (begins_with(text, "intro_msg")) {
    take_intro(s, text);
  } else if (begins_with(text, "set")) {  // seta, and setup or anything alike
    s.seta = flag_value(text) ? 1 : 0;
    return number_problem(text);
  } else if (begins_with(text, "no_sort")) {
    s.no_sort = flag_value(text) ? 1 : 0;
    return number_problem(text);
  } else if (begins_with(text, "no_unbindall")) {
    s.no_unbindall = flag_value(text) ? 1 : 0;
    return number_problem(text);
  } else if (begins_with(text, "keep_comments")) {
    s.keep_comments = flag_value(text) ? 1 : 0;
    return number_problem(text);
  } else if (begins_with(text, "game=")) {
    return take_game(s, text + 5);
  } else if (begins_with(text, "blanks_")) {
    const char* column = text + 7;
    if (begins_with(column, "sets")) {
      s.blanks_sets = column_value(column);
    } else if (begins_with(column, "binds")) {
      s.blanks_binds = column_value(column);
    } else if (begins_with(column, "aliases")) {
      s.blanks_aliases = column_value(column);
    } else {
      return "unknown key '" + key_of(text) + "'";
    }
    return number_problem(text);
  } else {
    return "unknown key '" + key_of(text) + "'";
  }
  return std::string();
}

}  // namespace

void OptionsLineReader::feed(std::string_view text) {
  for (char c : text) {
    if (!has_content_ && !is_blank_or_line_end(c)) has_content_ = true;
    if (c == '\r' || c == '\n') {
      // CR LF leaves an empty piece between the two, and empty pieces do
      // nothing.
      end_piece();
      if (c == '\r' || !after_cr_) ++line_;
      after_cr_ = c == '\r';
      piece_problem_told_ = false;
      continue;
    }
    after_cr_ = false;
    piece_.push_back(c);
    if (piece_.size() == kOptionsLinePiece) end_piece();
  }
}

void OptionsLineReader::finish() { end_piece(); }

void OptionsLineReader::end_piece() {
  if (piece_.empty()) return;
  char* text = &piece_[0];  // NUL-terminated: std::string keeps one past size
  clean_line(text);
  if (text[0] != '\0' && !begins_with(text, "//")) {
    lowercase_until(text, '=');
    state_ = handle_line(text);
  }
  piece_.clear();
}

// One cleaned, lower-cased line; returns the section state that follows it.
OptionsLineReader::Section OptionsLineReader::handle_line(char* text) {
  const bool options_header = begins_with(text, "[options]");
  const bool prefixes_header = begins_with(text, "[prefixes]");
  switch (state_) {
    case Section::kOutside:
      break;
    case Section::kOptions: {
      if (prefixes_header || options_header) break;
      std::string problem = apply_option_line(settings_, text);
      if (!problem.empty() && !piece_problem_told_) {
        problems_.push_back(OptionsProblem{line_, std::move(problem)});
        piece_problem_told_ = true;
      }
      return state_;
    }
    case Section::kPrefixes:
      if (options_header) break;
      if (is_control_or_high(text[0])) return state_;
      // A full list ends the section; the rest up to the next header is
      // ignored.
      return add_prefix(settings_.prefixes, text) ? state_ : Section::kOutside;
  }
  if (options_header) {
    found_section_ = true;
    return Section::kOptions;
  }
  if (prefixes_header) {
    found_section_ = true;
    return Section::kPrefixes;
  }
  return state_;
}

}  // namespace ordwell
