#include "shell/options_store.h"

#include "common/limits.h"
#include "options/options_file.h"
#include "options/utf8_text.h"

namespace ordwell {

std::string choose_options_path(const OptionsPlaces& places) {
  if (places.beside_exists || places.folder_writable || places.appdata.empty()) {
    return places.beside;
  }
  std::string folder = places.appdata;
  if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
  const std::string path = folder + "Ordwell\\" + kOptionsFileName;
  if (utf16_length(path) > kPathSize - 1) return places.beside;
  return path;
}

bool options_changed(const Settings& at_start, const Settings& now) {
  // options_file_text fills an empty list in; copies keep the records as
  // they are.
  Settings before = at_start;
  Settings after = now;
  return options_file_text(before) != options_file_text(after);
}

}  // namespace ordwell
