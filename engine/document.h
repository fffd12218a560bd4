// The pieces of the output format that every writer shares: section
// banners, group titles, the blanks that align values, exec and alias lines.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/output_text.h"

namespace ordwell {

void write_section_header(const char* title, OutputText& out);
void write_group_title(const char* title, OutputText& out);
// The blanks between a name of `length` bytes and its value in `column`:
// column - length when positive, none at 0, exactly one when negative.
void write_padding(std::size_t length, int32_t column, OutputText& out);
// The start of every aligned line: a tab, the command word, a tab, the
// quoted name and the blanks up to the value's column.
void write_aligned_name(const char* command, const char* name, int32_t column, OutputText& out);
void write_exec_line(const char* name, OutputText& out);
void write_alias_line(const char* name, const char* text, int32_t column, OutputText& out);

}  // namespace ordwell
