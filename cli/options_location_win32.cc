#include <windows.h>

#include "cli/options_location.h"
#include "options/options_file.h"
#include "options/options_place.h"
#include "options/options_place_win32.h"
#include "platform/system_error.h"
#include "platform/utf16_win32.h"

namespace ordwell {

// The window's rule, asked of the same function: beside the program when
// its folder takes files, else %APPDATA%\Ordwell\, so both read and save
// one file wherever the program is installed.
OptionsLocation default_options_location(const std::string& program_dir) {
  // Only the folder of the program's path counts.
  const std::string program_path = program_dir + "ordwell-cli.exe";
  OptionsLocation location;
  location.path = options_path(program_path);
  location.place = location.path == options_path_for(program_path) ? OptionsPlace::kBesideProgram
                                                                   : OptionsPlace::kUserConfig;
  return location;
}

bool path_exists(const std::string& path) {
  return GetFileAttributesW(to_utf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool make_parent_folders(const std::string& path, std::string& reason) {
  // %APPDATA% itself is there; only the Ordwell folder under it may be new.
  if (make_options_folder(path)) return true;
  reason = last_system_error_text();
  return false;
}

}  // namespace ordwell
