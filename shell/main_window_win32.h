// The main window: a modal dialog from template IDD_MAIN, the program's only
// top-level window from start to exit.
#pragma once

#include "shell/app_state_win32.h"

namespace ordwell {

// Runs the main window with no owner; returns when it has ended (after
// Close or the close box) and the options have been saved.
void run_main_window(AppState& app);

}  // namespace ordwell
