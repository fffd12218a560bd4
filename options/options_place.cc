/*
 * Turns the program's path, and what was found about its folder, into the path of the options
 * file. Every path it builds is checked against the plain Windows path length counted in UTF-16
 * units, and falls back when too long.
 */
#include "options/options_place.h"

#include "common/limits.h"
#include "options/utf8_text.h"

namespace ordwell {

std::string options_path_for(const std::string& program_path) {
  const std::size_t slash = program_path.find_last_of("/\\");
  if (slash == std::string::npos) return kOptionsFileName;
  std::string path = program_path.substr(0, slash + 1) + kOptionsFileName;
  if (utf16_length(path) > kPathSize - 1) return kOptionsFileName;
  return path;
}

std::string choose_options_path(const OptionsPlaces& places) {
  // An empty appdata also picks beside, so folder.back() below is never called on an empty string.
  if (places.beside_exists || places.folder_writable || places.appdata.empty()) {
    return places.beside;
  }
  std::string folder = places.appdata;
  if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
  const std::string path = folder + "Ordwell\\" + kOptionsFileName;
  // Reached only when no file is beside the program and its folder took none, yet beside is still
  // the fallback.
  if (utf16_length(path) > kPathSize - 1) return places.beside;
  return path;
}

}  // namespace ordwell
