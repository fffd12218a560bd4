#include <windows.h>

#include "cli/options_location.h"
#include "options/options_file.h"
#include "platform/utf16_win32.h"

namespace ordwell {

// The window keeps its options beside the program; the command line shares
// them.
OptionsLocation default_options_location(const std::string& program_dir) {
  return choose_default_options(program_dir, true, std::string());
}

bool path_exists(const std::string& path) {
  return GetFileAttributesW(to_utf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool make_parent_folders(const std::string&, std::string&) { return true; }

}  // namespace ordwell
