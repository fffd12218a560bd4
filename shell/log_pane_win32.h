// The log pane of the main window (control 1003) as the program's progress
// log.
#pragma once

#include "common/progress_log.h"

namespace ordwell {

class LogPane : public ProgressLog {
 public:
  // Reads the pane, trims and appends by the log-text rules, writes the pane
  // back and scrolls to its end. Dropped while there is no main window.
  void append(const char* text) override;
};

}  // namespace ordwell
