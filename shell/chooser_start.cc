/*
 * Splits a path at its last backslash or slash to get the folder a chooser opens in and the name
 * it fills in.
 */
#include "shell/chooser_start.h"

namespace ordwell {

ChooserStart chooser_start_for(const std::string& full_path) {
  ChooserStart start;
  // The last separator of either kind wins: "C:\a/b.cfg" splits after the "/".
  const std::size_t slash = full_path.find_last_of("\\/");
  // Without a separator the folder stays "" and the whole text becomes the name.
  if (slash == std::string::npos) {
    start.name = full_path;
  } else {
    // The folder keeps its separator, so "C:\x.cfg" gives "C:\" and "x.cfg".
    start.folder = full_path.substr(0, slash + 1);
    start.name = full_path.substr(slash + 1);
  }
  return start;
}

}  // namespace ordwell
