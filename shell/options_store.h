// Where the window keeps cfg_options.txt, and when it writes it.
#pragma once

#include <string>

#include "common/settings.h"

namespace ordwell {

// What the program finds about its own folder at start.
struct OptionsPlaces {
  std::string beside;        // the file beside the program (options_path_for)
  bool beside_exists = false;
  bool folder_writable = true;
  std::string appdata;       // %APPDATA%, "" when unknown
};

// An existing file beside the program wins; so does a folder the player
// can write to (portable use). Otherwise the file lives in
// %APPDATA%\Ordwell\, when that is known and fits a Windows path.
std::string choose_options_path(const OptionsPlaces& places);

// Whether saving now would write something other than what the file held
// at start: the settings are compared as the options file writes them, so
// an empty prefix list and the built-in one it stands for are the same.
bool options_changed(const Settings& at_start, const Settings& now);

}  // namespace ordwell
