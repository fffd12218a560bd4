// Comparing two configs by their settings: both are converted with the same
// settings and their entries compared section by section (binds, console
// variables, aliases, execs). Order and formatting never count.
#pragma once

#include <string>
#include <string_view>

#include "common/settings.h"

namespace ordwell {

struct CompareResult {
  // Nothing when the settings are the same; otherwise one heading per
  // section that differs, then "-" lines for entries only in (or changed
  // in) a, "+" lines for b, in the tidy line form.
  std::string text;
  bool same = true;
};

CompareResult compare_configs(std::string_view a, std::string_view b, const Settings& settings);

}  // namespace ordwell
