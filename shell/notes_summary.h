// The one line with which the window's log sums up a run's notes; the
// notes themselves are listed by the command-line tool.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/notes.h"

namespace ordwell {

// "  N lines not kept as written (first: line L)\r\n", or "" for a run
// without notes. notes are in line order, as a run gives
// them.
// With comment_lines_left_out, ", M comment lines left out" follows (or
// stands alone); unlisted_lines counts noted lines beyond those listed.
std::string notes_summary_line(const std::vector<Note>& notes, std::size_t unlisted_lines = 0,
                               std::size_t comment_lines_left_out = 0);

}  // namespace ordwell
