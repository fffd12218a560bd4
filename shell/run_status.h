// The status line under the log: what the last Generate came to, in one
// line that shows at a glance whether it failed.
#pragma once

#include <string>
#include <vector>

#include "engine/notes.h"

namespace ordwell {

struct RunStatus {
  bool failed = false;    // shown with the error icon
  std::string text;       // one line, no line end
  bool has_details = false;  // "Details..." lists the lines not kept
};

// run_log: what the run wrote to the log. A failed run shows its first
// error message ("Error: Can't open for read."); a successful one its
// notes summary, or "Done. Success!" without notes.
RunStatus run_status(bool success, const std::string& run_log, const std::vector<Note>& notes);

}  // namespace ordwell
