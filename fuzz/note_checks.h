// Checks on the notes of a conversion, shared by the convert targets.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/notes.h"

namespace fuzz {

// The notes as the program shows them, one a line, for reports.
std::string describe(const std::vector<ordwell::Note>& notes);

// Line, kind, text and the line that won, note for note.
bool same_notes(const std::vector<ordwell::Note>& a, const std::vector<ordwell::Note>& b);

// Every note lies on one of the input's line_count lines, in line order, and
// the line that replaced or cleared a setting lies at or after it.
void check_notes(const std::vector<ordwell::Note>& notes, std::size_t line_count);

}  // namespace fuzz
