// The log pane of the main window (control 1003) as the program's progress
// log.
#pragma once

#include <windows.h>

#include "common/progress_log.h"

namespace ordwell {

class LogPane : public ProgressLog {
 public:
  // The main window whose pane shows the log; nullptr drops every text
  // (before the window exists and once it is being destroyed).
  void attach(HWND main_window) { window_ = main_window; }

  // Reads the pane, trims and appends by the log-text rules, writes the pane
  // back and scrolls to its end.
  void append(const char* text) override;

 private:
  HWND window_ = nullptr;
};

}  // namespace ordwell
