#include "cli/options_guard.h"

#include "platform/file_kind.h"

namespace ordwell {

std::string options_file_conflict(const std::string& options_path,
                                  const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (same_place(options_path.c_str(), path.c_str())) {
      return "the options file '" + options_path + "' is the same file as '" + path +
             "'; name another options file";
    }
  }
  return std::string();
}

}  // namespace ordwell
