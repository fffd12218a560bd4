// The one line with which the window's log sums up a run's notes; the
// notes themselves are listed by the command-line tool.
#pragma once

#include <string>
#include <vector>

#include "engine/notes.h"

namespace ordwell {

// "  N lines not kept as written (first: line L)\r\n", or "" for a run
// without notes. notes are in line order, as a run gives
// them.
std::string notes_summary_line(const std::vector<Note>& notes);

}  // namespace ordwell
