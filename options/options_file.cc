// Reading cfg_options.txt. The file is hand-edited as often as it is written
// by save_options, so the reader is lenient: blanks and tabs before the first
// double quote, key case, comments, empty lines and unknown lines are all
// tolerated.
#include "options/options_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/limits.h"
#include "common/text.h"
#include "common/text_encoding.h"
#include "platform/file_ops.h"

namespace ordwell {
namespace {

constexpr char kLoadedMessage[] =
    "Options file 'cfg_options.txt' successfully loaded.";
constexpr char kMissingMessage[] =
    "Couldn't find file 'cfg_options.txt', using default options.\r\n";

// A line of the options file is handled in pieces of at most this many
// bytes, each as a line of its own; long intro messages still fit one.
constexpr std::size_t kOptionsLinePiece = 64 * 1024;
// Options files are a few hundred bytes; far beyond this, the file is no
// options file and is read no further.
constexpr std::size_t kMaxOptionsFileSize = 16 * 1024 * 1024;

enum class Section { kOutside, kOptions, kPrefixes };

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

bool flag_value(const char* text) { return first_number(text) != 0; }

// The message between the first two double quotes. A line without a closing
// quote (hand editing) gives the rest of the line.
void take_intro(Settings& s, const char* text) {
  const char* open = std::strchr(text, '"');
  if (open == nullptr) return;
  const char* begin = open + 1;
  const char* close = std::strchr(begin, '"');
  std::size_t length = close != nullptr ? static_cast<std::size_t>(close - begin) : std::strlen(begin);
  if (length > kMaxIntroLength) length = kMaxIntroLength;
  std::memcpy(s.intro_msg, begin, length);
  s.intro_msg[length] = '\0';
}

int32_t column_value(const char* text) { return limit_column(first_number(text)); }

void apply_option_line(Settings& s, const char* text) {
  if (begins_with(text, "intro_msg")) {
    take_intro(s, text);
  } else if (begins_with(text, "set")) {  // seta, and setup or anything alike
    s.seta = flag_value(text) ? 1 : 0;
  } else if (begins_with(text, "no_sort")) {
    s.no_sort = flag_value(text) ? 1 : 0;
  } else if (begins_with(text, "no_unbindall")) {
    s.no_unbindall = flag_value(text) ? 1 : 0;
  } else if (begins_with(text, "blanks_")) {
    const char* column = text + 7;
    if (begins_with(column, "sets")) {
      s.blanks_sets = column_value(column);
    } else if (begins_with(column, "binds")) {
      s.blanks_binds = column_value(column);
    } else if (begins_with(column, "aliases")) {
      s.blanks_aliases = column_value(column);
    }
  }
}

// One cleaned, lower-cased line; returns the section state that follows it.
Section handle_line(Settings& s, Section state, char* text, OptionsRead& read) {
  switch (state) {
    case Section::kOutside:
      if (begins_with(text, "[options]")) return read.found_section = true, Section::kOptions;
      if (begins_with(text, "[prefixes]")) return read.found_section = true, Section::kPrefixes;
      return state;
    case Section::kOptions:
      if (begins_with(text, "[prefixes]")) return read.found_section = true, Section::kPrefixes;
      apply_option_line(s, text);
      return state;
    case Section::kPrefixes:
      if (begins_with(text, "[options]")) return read.found_section = true, Section::kOptions;
      if (is_control_or_high(text[0])) return state;
      // A full list ends the section; the rest up to the next header is
      // ignored.
      return add_prefix(s.prefixes, text) ? state : Section::kOutside;
  }
  return state;
}

}  // namespace

OptionsRead apply_options_text(Settings& settings, std::string_view bytes) {
  std::string decoded;
  if (decode_marked_text(bytes, decoded)) bytes = decoded;
  OptionsRead read;
  Section state = Section::kOutside;
  std::string piece;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n' &&
           end - start < kOptionsLinePiece) {
      ++end;
    }
    piece.assign(bytes.substr(start, end - start));
    char* text = &piece[0];  // NUL-terminated: std::string keeps one past size
    clean_line(text);
    if (text[0] != '\0' && !begins_with(text, "//")) {
      lowercase_until(text, '=');
      state = handle_line(settings, state, text, read);
    }
    if (end < bytes.size() && (bytes[end] == '\r' || bytes[end] == '\n')) {
      if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
      ++end;
    }
    start = end;
  }
  return read;
}

void load_options(Settings& settings, ProgressLog& log) {
  apply_default_options(settings);
  std::FILE* file = open_for_reading(settings.options_path.c_str());
  if (file == nullptr) {
    log.append(kMissingMessage);
    reset_default_prefixes(settings.prefixes);
    return;
  }
  std::string bytes;
  // A read error part-way keeps what was read until then.
  read_all(file, kMaxOptionsFileSize, bytes);
  std::fclose(file);
  apply_options_text(settings, bytes);
  log.append(kLoadedMessage);
}

}  // namespace ordwell
