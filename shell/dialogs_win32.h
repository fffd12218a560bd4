// The modal dialogs that the main window opens from its buttons.
#pragma once

#include <windows.h>

#include <string>

#include "shell/app_state_win32.h"

namespace ordwell {

// Options dialog (IDD_OPTIONS): shows and edits app.settings.
void run_options_dialog(AppState& app, HWND owner);

// About dialog (IDD_ABOUT): the program's help text, centred over owner.
void run_about_dialog(AppState& app, HWND owner);

// Details dialog (IDD_DETAILS): text, the lines not kept as written.
void run_details_dialog(AppState& app, HWND owner, const std::string& text);

}  // namespace ordwell
