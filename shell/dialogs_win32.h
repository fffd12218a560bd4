// The two modal dialogs that the main window opens from its buttons.
#pragma once

#include <windows.h>

namespace ordwell {

// Options dialog (template 104): shows and edits the Settings record.
void run_options_dialog(HWND owner);

// About dialog (template 102): the program's help text.
void run_about_dialog(HWND owner);

}  // namespace ordwell
