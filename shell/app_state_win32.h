// Everything the Windows program keeps while it runs, in one object that
// WinMain owns and hands to each window that needs it.
#pragma once

#include <windows.h>

#include "common/settings.h"
#include "options/options_file.h"
#include "shell/log_pane_win32.h"

namespace ordwell {

struct AppState {
  HINSTANCE instance = nullptr;  // loads the templates and the icon
  HWND main_window = nullptr;    // set when the main window initialises
  // What the Options dialog edits and cfg_options.txt keeps; each Generate
  // hands it read-only to a fresh conversion.
  Settings settings;
  // What was found at start at settings.options_path; a file that could not
  // be read or was not understood is not saved over at the end.
  OptionsFileStatus options_status = OptionsFileStatus::kMissing;
  // The main window's log pane as the program's progress log.
  LogPane log;
};

}  // namespace ordwell
