// The page's Options form and the settings record. The form follows the
// Options dialog's rules, so a value typed on the page means what it means
// in the Windows program: the leading number of a column field counts, the
// prefixes are separated by blanks, and texts are cut to one line piece.
#pragma once

#include <string>

#include "common/settings.h"

namespace ordwell {

struct OptionsFields {
  std::string intro;
  // As typed: leading white space, a sign and digits count, the rest not.
  std::string blanks_sets;
  std::string blanks_binds;
  std::string blanks_aliases;
  bool seta = false;
  bool no_sort = false;
  bool no_unbindall = false;
  std::string prefixes;
};

// Takes the form into settings, as the dialog's OK does; options_path is
// left alone.
void apply_fields(Settings& settings, const OptionsFields& fields);

// The form for settings, as the dialog shows them when it opens.
OptionsFields fields_of(const Settings& settings);

}  // namespace ordwell
