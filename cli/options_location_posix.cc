#include <errno.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "cli/options_location.h"
#include "options/options_file.h"

namespace ordwell {
namespace {

// Folders made for the options file are the user's own.
constexpr mode_t kUserFolderMode = 0700;

}  // namespace

bool path_exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

OptionsLocation default_options_location(const std::string& program_dir) {
  // Any entry counts, even one that cannot be read: the player put it there.
  const bool beside = path_exists(program_dir + kOptionsFileName);
  return choose_default_options(program_dir, beside,
                                user_options_path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
}

bool make_parent_folders(const std::string& path, std::string& reason) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), kUserFolderMode) == 0 || errno == EEXIST) continue;
    reason = folder + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace ordwell
