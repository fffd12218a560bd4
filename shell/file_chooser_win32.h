// The Open and Save file choosers behind the two "..." buttons.
#pragma once

#include <windows.h>

#include <string>

namespace ordwell {

// Runs the Open (for_save false) or Save (for_save true) chooser owned by
// owner. It opens in the folder of `path` (made absolute) with its file name
// filled in. Returns true with the chosen path in `path`; false, with `path`
// untouched, when the user cancelled.
bool choose_file(HWND owner, bool for_save, std::string& path);

}  // namespace ordwell
