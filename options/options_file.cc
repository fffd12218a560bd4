// Reading cfg_options.txt. The file is hand-edited as often as it is written
// by save_options, so the reader is lenient: blanks and tabs before the first
// double quote, key case, comments, empty lines and unknown lines are all
// tolerated.
#include "options/options_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/limits.h"
#include "common/progress_log.h"
#include "engine/scanner.h"
#include "engine/variables.h"
#include "options/settings.h"
#include "platform/file_ops.h"

namespace ordwell {
namespace {

constexpr char kLoadedMessage[] =
    "Options file 'cfg_options.txt' successfully loaded.";
constexpr char kMissingMessage[] =
    "Couldn't find file 'cfg_options.txt', using default options.\r\n";

enum class Section { kOutside, kOptions, kPrefixes };

// Reads one line, its LF included, however long it is. False when nothing
// could be read (end of file, or a read error: reading then stops and what was
// read so far stays applied).
bool read_line(std::FILE* file, std::string& line) {
  line.clear();
  int c;
  while ((c = std::getc(file)) != EOF) {
    line.push_back(static_cast<char>(c));
    if (c == '\n') return true;
  }
  if (std::ferror(file)) return false;
  return !line.empty();
}

// Removes blanks and tabs up to the first double quote and ends the text at
// its LF; from a double quote on, everything stays as written (the intro
// message keeps its blanks). A CR before the LF is kept: it does no harm to
// any rule below.
void clean_line(char* text) {
  char* out = text;
  for (const char* in = text;; ++in) {
    char c = *in;
    if (c == ' ' || c == '\t') continue;
    if (c == '\n' || c == '\0') {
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
// quote (hand editing) gives the rest of the line without its line end.
void take_intro(const char* text) {
  const char* open = std::strchr(text, '"');
  if (open == nullptr) return;
  const char* begin = open + 1;
  const char* close = std::strchr(begin, '"');
  std::size_t length;
  if (close != nullptr) {
    length = static_cast<std::size_t>(close - begin);
  } else {
    length = std::strlen(begin);
    if (length > 0 && begin[length - 1] == '\n') --length;
    if (length > 0 && begin[length - 1] == '\r') --length;
  }
  if (length > kMaxIntroLength) length = kMaxIntroLength;
  std::memcpy(settings().intro_msg, begin, length);
  settings().intro_msg[length] = '\0';
}

void apply_option_line(const char* text) {
  Settings& s = settings();
  if (begins_with(text, "intro_msg")) {
    take_intro(text);
  } else if (begins_with(text, "set")) {  // seta, and setup or anything alike
    s.seta = flag_value(text) ? 1 : 0;
  } else if (begins_with(text, "no_sort")) {
    s.no_sort = flag_value(text) ? 1 : 0;
  } else if (begins_with(text, "no_unbindall")) {
    s.no_unbindall = flag_value(text) ? 1 : 0;
  } else if (begins_with(text, "blanks_")) {
    const char* column = text + 7;
    if (begins_with(column, "sets")) {
      s.blanks_sets = first_number(column);
    } else if (begins_with(column, "binds")) {
      s.blanks_binds = first_number(column);
    } else if (begins_with(column, "aliases")) {
      s.blanks_aliases = first_number(column);
    }
  }
}

// One cleaned, lower-cased line; returns the section state that follows it.
Section handle_line(Section state, char* text) {
  switch (state) {
    case Section::kOutside:
      if (begins_with(text, "[options]")) return Section::kOptions;
      if (begins_with(text, "[prefixes]")) return Section::kPrefixes;
      return state;
    case Section::kOptions:
      if (begins_with(text, "[prefixes]")) return Section::kPrefixes;
      apply_option_line(text);
      return state;
    case Section::kPrefixes:
      if (begins_with(text, "[options]")) return Section::kOptions;
      if (is_control_or_high(text[0])) return state;
      // A full list ends the section; the rest up to the next header is
      // ignored.
      return add_prefix(text) ? state : Section::kOutside;
  }
  return state;
}

}  // namespace

void load_options() {
  apply_default_options();
  const char* path = settings().options_path.c_str();
  std::FILE* file = open_for_reading(path);
  if (file == nullptr) {
    log_append(kMissingMessage);
    reset_default_prefixes();
    return;
  }
  Section state = Section::kOutside;
  std::string line;
  while (read_line(file, line)) {
    char* text = &line[0];  // NUL-terminated: std::string keeps one past size
    clean_line(text);
    if (text[0] == '\0' || begins_with(text, "//")) continue;
    lowercase_until(text, '=');
    state = handle_line(state, text);
  }
  std::fclose(file);
  log_append(kLoadedMessage);
}

}  // namespace ordwell
