// Where a file chooser opens: in the folder of the path that its field
// holds, with that path's file name already filled in.
#pragma once

#include <string>

namespace ordwell {

struct ChooserStart {
  std::string folder;  // up to and including the last "\\" or "/"; "" for none
  std::string name;    // the rest; "" when the path ends with a separator
};

// full_path is the field's text made absolute (so "C:\\x.cfg" gives the
// folder "C:\\", which the chooser needs with its separator).
ChooserStart chooser_start_for(const std::string& full_path);

}  // namespace ordwell
