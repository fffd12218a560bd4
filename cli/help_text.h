// What --help prints.
#pragma once

#include <string>

namespace ordwell {

// default_options_path: where cfg_options.txt is looked for without
// --options.
std::string help_text(const std::string& default_options_path);

}  // namespace ordwell
