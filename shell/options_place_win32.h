// Where the Windows program keeps cfg_options.txt: beside itself when a
// file is there or the folder takes one (portable use), otherwise in
// %APPDATA%\Ordwell\ (a program under Program Files).
#pragma once

#include <string>

namespace ordwell {

// program_path: the running program's own path (UTF-8).
std::string options_path(const std::string& program_path);

// Creates the folder that options_path lies in when it is missing (the
// Ordwell folder under %APPDATA% at the first save).
void make_options_folder(const std::string& options_path);

}  // namespace ordwell
