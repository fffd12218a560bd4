// Where cfg_options.txt lives on Windows, for the window and ordwell-cli.exe
// alike: beside the program when a file is there or the folder takes one
// (portable use), otherwise in %APPDATA%\Ordwell\ (a program under Program
// Files). These are the rules; options_place_win32.h asks the system.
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

// What the program finds about its own folder.
struct OptionsPlaces {
  std::string beside;        // the file beside the program (options_path_for)
  bool beside_exists = false;
  bool folder_writable = true;
  std::string appdata;       // %APPDATA%, "" when unknown
};

// An existing file beside the program wins; so does a folder the player
// can write to. Otherwise the file lives in %APPDATA%\Ordwell\, when that
// is known and fits a Windows path.
std::string choose_options_path(const OptionsPlaces& places);

}  // namespace ordwell
