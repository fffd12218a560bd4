/*
 * Builds the per-user options path from the XDG_CONFIG_HOME and HOME values and chooses between it
 * and the file in the program's folder. Both are pure string functions: the caller supplies the
 * environment values and whether the file beside the program exists.
 */
#include "cli/options_location.h"

#include "options/options_file.h"

namespace ordwell {

constexpr char kUserFolder[] = "ordwell/";

std::string user_options_path(const char* xdg_config_home, const char* home) {
  // The XDG rules: a relative $XDG_CONFIG_HOME is ignored.
  std::string base;
  if (xdg_config_home != nullptr && xdg_config_home[0] == '/') {
    base = xdg_config_home;
  } else if (home != nullptr && home[0] != '\0') {
    base = home;
    if (base.back() != '/') base += '/';
    base += ".config";
  } else {
    return std::string();
  }
  // A trailing slash already on XDG_CONFIG_HOME is kept, so "/x/" and "/x" give the same path.
  if (base.back() != '/') base += '/';
  return base + kUserFolder + kOptionsFileName;
}

OptionsLocation choose_default_options(const std::string& program_dir, bool beside_exists,
                                       const std::string& user_path) {
  OptionsLocation location;
  if (beside_exists || user_path.empty()) {
    location.path = program_dir + kOptionsFileName;
    location.place = OptionsPlace::kBesideProgram;
  } else {
    location.path = user_path;
    location.place = OptionsPlace::kUserConfig;
  }
  return location;
}

}  // namespace ordwell
