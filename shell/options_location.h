// Where cfg_options.txt lives: beside the program.
#pragma once

#include <string>

#include "options/options_file.h"

namespace ordwell {

// The directory part of program_path (up to and including its last "/" or
// "\\") followed by kOptionsFileName. When the path has no directory part,
// or the result would not fit a path field (259 bytes), the file name alone
// is returned: the options file then lies in the current directory.
std::string options_path_for(const std::string& program_path);

}  // namespace ordwell
