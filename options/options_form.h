// The Options form: every setting as the Options dialog and the page show
// it, and the one set of rules by which what was typed becomes settings.
// The front ends only move values between this form and their controls, so
// a value typed on the page means exactly what it means in the dialog.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/settings.h"

namespace ordwell {

struct OptionsForm {
  std::string intro;
  // As typed: leading white space, a sign and digits count, the rest not.
  std::string blanks_sets;
  std::string blanks_binds;
  std::string blanks_aliases;
  bool seta = false;
  bool no_sort = false;
  bool no_unbindall = false;
  bool keep_comments = true;
  // Prefixes separated by blanks.
  std::string prefixes;
};

// Every text field is taken as one input line piece: at most kMaxLinePiece
// bytes, cut between characters (never inside a UTF-8 sequence).
std::string_view form_field_text(std::string_view text);

// A column field: leading white space, an optional sign, then digits up to
// the first other byte; no digits gives 0. Values beyond the 32-bit range
// saturate, and a column beyond kMaxColumn is read as kMaxColumn.
int32_t form_column(std::string_view text);

// Takes the form into settings (the dialog's OK and Apply, the page's every
// change); options_path is left alone.
void apply_form(Settings& settings, const OptionsForm& form);

// The form for settings, as it shows when it opens.
OptionsForm form_of(const Settings& settings);

}  // namespace ordwell
