// The output format, in one place: section banners, group titles, the
// blanks that align values, and the lines Ordwell writes (binds, aliases,
// exec lines, commands, the player's comments). A variable's line is
// written from the form its group stores it in: write_variable_line in
// variables.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/comments.h"
#include "engine/output_text.h"

namespace ordwell {

// The banner line above and below a section title.
constexpr const char kAsteriskLine[] = "// *************************************";

void write_section_header(const char* title, OutputText& out);
void write_group_title(const char* title, OutputText& out);
// The blanks between a name of `length` bytes and its value in `column`:
// column - length when positive, none at 0, exactly one when negative.
void write_padding(std::size_t length, int32_t column, OutputText& out);
// The start of every aligned line: a tab, the command word, a tab, the
// quoted name and the blanks up to the value's column. An empty command
// word (a variable set in the bare form) leaves a second tab in its place,
// so the names still line up.
void write_aligned_name(const char* command, const char* name, int32_t column, OutputText& out);
// The quoted value, the comments after it (one blank apart) and the line end.
void write_quoted_value(const char* value, const std::string& trailing, OutputText& out);
// trailing: the comments written after the value ("" for none).
void write_bind_line(const char* key, const char* value, int32_t column, OutputText& out,
                     const std::string& trailing = std::string());
void write_exec_line(const char* name, OutputText& out, const std::string& trailing = std::string());
void write_alias_line(const char* name, const char* text, int32_t column, OutputText& out,
                      const std::string& trailing = std::string());
// A command passed through as the config wrote it.
void write_command_line(const std::string& command, OutputText& out,
                        const std::string& trailing = std::string());
// One of the player's comment lines, indented like the entries (but for one
// that would read back as a group title: see reads_as_group_title).
void write_comment_line(const std::string& comment, OutputText& out);
// The comment lines that stand above an entry (none for nullptr).
void write_comments_above(const Comments* comments, OutputText& out);

// The log line for a new config too large for the oldest engines' command
// buffers, or "" when it fits every engine.
std::string output_size_message(std::size_t bytes);

}  // namespace ordwell
