// What --help prints.
#pragma once

#include <string>

#include "cli/options_location.h"

namespace ordwell {

// options: the options file of this command line (the default one, or the
// one named with --options); exists: whether it is there now.
std::string help_text(const OptionsLocation& options, bool exists);

}  // namespace ordwell
