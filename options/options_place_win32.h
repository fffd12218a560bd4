// The one answer, on Windows, to where cfg_options.txt is: the window and
// ordwell-cli.exe both ask here, so a program under Program Files reads
// and saves the same file from either (see options_place.h for the rules).
#pragma once

#include <string>

namespace ordwell {

// program_path: the running program's own path (UTF-8). Looks at the
// program's folder (is a file there, does it take one) and %APPDATA%.
std::string options_path(const std::string& program_path);

// Creates the folder that options_path lies in when it is missing (the
// Ordwell folder under %APPDATA% at the first save). False when it is
// still not there.
bool make_options_folder(const std::string& options_path);

}  // namespace ordwell
