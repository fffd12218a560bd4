// What ordwell-cli says about the lines that did not come through as
// written: one summary line per file, and on request each line in the
// diagnostic form that editors and CI jump to.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/notes.h"

namespace ordwell {

// "  N lines not kept as written (--report lists them)" ("1 line"), or "" when no
// line was noted.
std::string notes_summary(const std::vector<Note>& notes, std::size_t unlisted_lines = 0,
                          std::size_t comment_lines_left_out = 0);

// "FILE:LINE: kind: text" for each note, in line order.
std::vector<std::string> report_lines(const std::string& file, const std::vector<Note>& notes);

}  // namespace ordwell
