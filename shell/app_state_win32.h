// Everything the Windows program keeps while it runs, in one object that
// WinMain owns and hands to each window that needs it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/settings.h"
#include "engine/notes.h"
#include "options/options_file.h"
#include "shell/generate_job_win32.h"
#include "shell/log_pane_win32.h"
#include "shell/window_layout.h"

namespace ordwell {

// A control of the main window with its template place (in pixels of the
// client area) and how it follows the window's size.
struct LaidOutControl {
  HWND control = nullptr;
  LayoutRect initial;
  Anchor anchor;
};

struct AppState {
  HINSTANCE instance = nullptr;  // loads the templates and the icon
  HWND main_window = nullptr;    // set when the main window initialises
  // What the Options dialog edits and cfg_options.txt keeps; each Generate
  // hands a copy to a fresh conversion.
  Settings settings;
  // The settings as the options file gave them at start: the file is only
  // written when they changed.
  Settings settings_at_start;
  // What was found at start at settings.options_path; a file that could not
  // be read or was not understood is not saved over at the end.
  OptionsFileStatus options_status = OptionsFileStatus::kMissing;
  // The main window's log pane as the program's progress log.
  LogPane log;

  // The Generate running on its worker thread, if any.
  GenerateJob job;
  // Close was asked for during a run: the window ends when it is done.
  bool close_when_done = false;
  // A long sort of the run is going: the Close button reads Cancel.
  bool long_sort = false;
  // The last run's input and the lines it did not keep, for Details.
  std::string last_input;
  std::vector<Note> last_notes;
  // The full path of the file the last run wrote, for Open folder; "" when
  // it wrote none.
  std::string last_written;

  // The main window's template size (the minimum) and its controls.
  SIZE minimum_size = {0, 0};
  SIZE initial_client = {0, 0};
  std::vector<LaidOutControl> layout;
};

}  // namespace ordwell
