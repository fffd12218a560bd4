// The line under load_options' message that names the options file by its
// full path: the file may be beside the program or under %APPDATA%, and
// the message itself names only "cfg_options.txt".
#pragma once

#include <string>

#include "options/options_file.h"

namespace ordwell {

// "  <full_path>" on a line of its own, fitted to the message before it
// (the loaded message ends without a line end, so the line after it does
// too); "" when the message named the path already (a file not read).
std::string options_path_line(OptionsFileStatus status, const std::string& full_path);

}  // namespace ordwell
