// What --help prints.
#pragma once

#include <string>

#include "cli/options_location.h"

namespace ordwell {

// options: the options file used without --options; exists: whether it is
// there now (the defaults are used when it is not).
std::string help_text(const OptionsLocation& options, bool exists);

}  // namespace ordwell
