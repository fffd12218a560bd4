// The text of the "Details..." window: the lines not kept as written, one
// per line as ordwell-cli --report prints them ("FILE:LINE: kind: text").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/notes.h"

namespace ordwell {

// A list beyond this many lines helps nobody in a window and makes the
// pane slow; the rest is counted instead.
constexpr std::size_t kMaxDetailLines = 1000;

// input_path: the config as the Read From field named it; the lines carry
// its file name. Lines end in CR LF; after kMaxDetailLines lines one more
// says how many were left out.
std::string notes_report_text(const std::string& input_path, const std::vector<Note>& notes);

}  // namespace ordwell
