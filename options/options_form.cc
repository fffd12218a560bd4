#include "options/options_form.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/limits.h"
#include "options/prefix_text.h"
#include "options/utf8_text.h"

namespace ordwell {

namespace {

// Room for any signed 32-bit number in decimal, sign and terminator included.
constexpr std::size_t kNumberTextSize = 16;

std::string show_number(int32_t value) {
  char text[kNumberTextSize];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  return text;
}

}  // namespace

std::string_view form_field_text(std::string_view text) {
  return text.substr(0, utf8_prefix_length(text, kMaxLinePiece));
}

int32_t form_column(std::string_view text) {
  // strtol rather than atoi so that a value beyond the 32-bit range
  // saturates instead of being undefined.
  const std::string field(form_field_text(text));
  const long value = std::strtol(field.c_str(), nullptr, 10);
  const long clamped = value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : value;
  return limit_column(static_cast<int32_t>(clamped));
}

void apply_form(Settings& settings, const OptionsForm& form) {
  static_assert(sizeof settings.intro_msg > kMaxLinePiece, "an intro field fits intro_msg");
  const std::string_view intro = form_field_text(form.intro);
  // A pasted text may hold a NUL byte; intro_msg ends at the first one.
  std::memset(settings.intro_msg, 0, sizeof settings.intro_msg);
  std::memcpy(settings.intro_msg, intro.data(), intro.size());
  settings.blanks_sets = form_column(form.blanks_sets);
  settings.blanks_binds = form_column(form.blanks_binds);
  settings.blanks_aliases = form_column(form.blanks_aliases);
  settings.seta = form.seta ? 1 : 0;
  settings.no_sort = form.no_sort ? 1 : 0;
  settings.no_unbindall = form.no_unbindall ? 1 : 0;
  settings.keep_comments = form.keep_comments ? 1 : 0;
  replace_prefixes_from_text(settings.prefixes, std::string(form_field_text(form.prefixes)).c_str());
}

OptionsForm form_of(const Settings& settings) {
  OptionsForm form;
  form.intro = settings.intro_msg;
  form.blanks_sets = show_number(settings.blanks_sets);
  form.blanks_binds = show_number(settings.blanks_binds);
  form.blanks_aliases = show_number(settings.blanks_aliases);
  form.seta = settings.seta == 1;
  form.no_sort = settings.no_sort == 1;
  form.no_unbindall = settings.no_unbindall == 1;
  form.keep_comments = settings.keep_comments == 1;
  form.prefixes = join_prefixes(settings.prefixes);
  return form;
}

}  // namespace ordwell
