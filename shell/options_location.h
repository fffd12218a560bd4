// Where cfg_options.txt lives: beside the program.
#pragma once

#include <string>

#include "options/options_file.h"

namespace ordwell {

// The directory part of program_path (up to and including its last "/" or
// "\\") followed by kOptionsFileName. program_path is the module's own
// file name in UTF-8. When the path has no directory part, or the result
// would be longer than a plain Windows path (259 UTF-16 units), the file
// name alone is returned: the options file then lies in the current
// directory.
std::string options_path_for(const std::string& program_path);

}  // namespace ordwell
