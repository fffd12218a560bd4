// The Open and Save file choosers behind the two "..." buttons.
#pragma once

#include <windows.h>

namespace ordwell {

// Runs the Open (for_save false) or Save (for_save true) chooser owned by
// owner. Afterwards chooser_file_name() holds the chosen path, or the empty
// text when the user cancelled.
void browse_for_file(HWND owner, bool for_save);

// The one chooser file-name buffer shared by both choosers (kPathSize bytes).
const char* chooser_file_name();

}  // namespace ordwell
