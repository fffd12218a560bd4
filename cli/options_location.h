// Where ordwell-cli keeps cfg_options.txt. On Windows: beside the program,
// as the window keeps it. On Linux and macOS a program installed under
// /usr/local cannot write beside itself, so the options file lives in the
// user's configuration folder, $XDG_CONFIG_HOME/ordwell/ (~/.config/ordwell/
// by default), unless a cfg_options.txt sits beside the program (a copy
// unpacked somewhere and used from there).
#pragma once

#include <string>

namespace ordwell {

enum class OptionsPlace {
  kBesideProgram,  // cfg_options.txt in the program's folder
  kUserConfig,     // the user's configuration folder
  kNamed,          // --options FILE
};

struct OptionsLocation {
  std::string path;
  OptionsPlace place = OptionsPlace::kBesideProgram;
};

// The user's options file by the XDG rules: $XDG_CONFIG_HOME when it is an
// absolute path, else $HOME/.config; "" when neither gives a folder.
// Either argument may be null (the variable is not set).
std::string user_options_path(const char* xdg_config_home, const char* home);

// The default options file: the one beside the program when it exists or
// when there is no user folder, else the user's.
OptionsLocation choose_default_options(const std::string& program_dir, bool beside_exists,
                                       const std::string& user_path);

// The default options file of this system and process. program_dir ends in
// its separator.
OptionsLocation default_options_location(const std::string& program_dir);

// True when something (a file, even one that cannot be read) is at path.
bool path_exists(const std::string& path);

// Creates the folders of path that are missing (for the user's folder,
// which nothing may have made yet). False, with reason set, when one cannot
// be made.
bool make_parent_folders(const std::string& path, std::string& reason);

}  // namespace ordwell
