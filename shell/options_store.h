// When the window writes cfg_options.txt (options/options_place.h says where).
#pragma once

#include <string>

#include "common/settings.h"

namespace ordwell {

// Whether saving now would write something other than what the file held
// at start: the settings are compared as the options file writes them, so
// an empty prefix list and the built-in one it stands for are the same.
bool options_changed(const Settings& at_start, const Settings& now);

}  // namespace ordwell
