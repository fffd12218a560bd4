#include "cli/options_guard.h"

#include "platform/file_kind.h"

namespace ordwell {

std::string options_file_conflict(const std::string& options_path,
                                  const std::vector<std::string>& paths) {
  // The options file's key once; an existing options file can only be a
  // path that exists, which one look tells (place_key may need three).
  const std::string options_key = place_key(options_path.c_str());
  if (options_key.empty()) return std::string();
  const bool options_exist = options_key == existing_file_key(options_path.c_str());
  for (const std::string& path : paths) {
    const std::string key =
        options_exist ? existing_file_key(path.c_str()) : place_key(path.c_str());
    if (key == options_key) {
      return "the options file '" + options_path + "' is the same file as '" + path +
             "'; name another options file";
    }
  }
  return std::string();
}

}  // namespace ordwell
