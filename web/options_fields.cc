#include "web/options_fields.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/limits.h"
#include "shell/prefix_text.h"

namespace ordwell {

namespace {

// Room for any signed 32-bit number in decimal, sign and terminator included.
constexpr std::size_t kNumberTextSize = 16;

// A field is taken like the dialog reads one: at most one line piece.
std::string field_text(const std::string& text) {
  return text.substr(0, kMaxLinePiece);
}

// strtol rather than atoi so that a value beyond the 32-bit range
// saturates instead of being undefined.
int32_t take_number(const std::string& text) {
  long value = std::strtol(field_text(text).c_str(), nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

std::string show_number(int32_t value) {
  char text[kNumberTextSize];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  return text;
}

}  // namespace

void apply_fields(Settings& settings, const OptionsFields& fields) {
  std::string intro = field_text(fields.intro);
  // The form's text may hold a NUL byte; intro_msg ends at the first one.
  std::memset(settings.intro_msg, 0, sizeof settings.intro_msg);
  std::memcpy(settings.intro_msg, intro.data(), intro.size());
  settings.blanks_sets = take_number(fields.blanks_sets);
  settings.blanks_binds = take_number(fields.blanks_binds);
  settings.blanks_aliases = take_number(fields.blanks_aliases);
  settings.seta = fields.seta ? 1 : 0;
  settings.no_sort = fields.no_sort ? 1 : 0;
  settings.no_unbindall = fields.no_unbindall ? 1 : 0;
  replace_prefixes_from_text(settings.prefixes, field_text(fields.prefixes).c_str());
}

OptionsFields fields_of(const Settings& settings) {
  OptionsFields fields;
  fields.intro = settings.intro_msg;
  fields.blanks_sets = show_number(settings.blanks_sets);
  fields.blanks_binds = show_number(settings.blanks_binds);
  fields.blanks_aliases = show_number(settings.blanks_aliases);
  fields.seta = settings.seta == 1;
  fields.no_sort = settings.no_sort == 1;
  fields.no_unbindall = settings.no_unbindall == 1;
  fields.prefixes = join_prefixes(settings.prefixes);
  return fields;
}

}  // namespace ordwell
