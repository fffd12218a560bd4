#include "engine/document.h"

#include <algorithm>
#include <string_view>

#include "common/settings.h"
#include "engine/own_lines.h"

namespace ordwell {
namespace {

// Quake 3 1.32 and RTCW run no config larger than their command buffer;
// id Quake 2 and Quake 1 have half of it.
constexpr std::size_t kSmallestLargeBuffer = 16384;

}  // namespace

void write_section_header(const char* title, OutputText& out) {
  out.put(kLineEnd);
  out.put(kAsteriskLine);
  out.put(kLineEnd);
  out.put("// ** ");
  out.put(title);
  out.put(kLineEnd);
  out.put(kAsteriskLine);
  out.put(kLineEnd);
  out.put(kLineEnd);
}

void write_group_title(const char* title, OutputText& out) {
  out.put("\t// ");
  out.put(title);
  out.put(kLineEnd);
}

void write_padding(std::size_t length, int32_t column, OutputText& out) {
  // 64-bit difference: a column near INT32_MIN must not wrap into billions.
  long long blanks = static_cast<long long>(limit_column(column)) - static_cast<long long>(length);
  if (blanks == 0) return;
  out.blanks(blanks < 0 ? 1 : static_cast<std::size_t>(blanks));
}

void write_aligned_name(const char* command, const char* name, int32_t column, OutputText& out) {
  const std::string_view name_text(name);
  out.put("\t");
  out.put(command);
  out.put("\t\"");
  out.put(name_text);
  out.put("\"");
  write_padding(name_text.size(), column, out);
}

void write_quoted_value(const char* value, const std::string& trailing, OutputText& out) {
  out.put("\"");
  out.put(value);
  out.put("\"");
  if (!trailing.empty()) {
    out.put(" ");
    out.put(trailing);
  }
  out.put(kLineEnd);
}

void write_bind_line(const char* key, const char* value, int32_t column, OutputText& out,
                     const std::string& trailing) {
  write_aligned_name("bind", key, column, out);
  write_quoted_value(value, trailing, out);
}

void write_exec_line(const char* name, OutputText& out, const std::string& trailing) {
  out.put("\texec\t\"");
  out.put(name);
  out.put("\"");
  if (!trailing.empty()) {
    out.put(" ");
    out.put(trailing);
  }
  out.put(kLineEnd);
}

void write_alias_line(const char* name, const char* text, int32_t column, OutputText& out,
                      const std::string& trailing) {
  write_aligned_name("alias", name, column, out);
  write_quoted_value(text, trailing, out);
}

void write_command_line(const std::string& command, OutputText& out, const std::string& trailing) {
  out.put("\t");
  out.put(command);
  if (std::count(command.begin(), command.end(), '"') % 2 != 0) {
    // A quote left open runs to the line end: the blank before it would
    // join the quoted text, and closing the quote would change what some
    // engines read (Quake 2 drops such a line). No comment can follow.
    out.put(kLineEnd + 1);
    return;
  }
  if (!trailing.empty()) {
    out.put(" ");
    out.put(trailing);
  }
  out.put(kLineEnd);
}

void write_comment_line(const std::string& comment, OutputText& out) {
  if (!reads_as_group_title(comment)) out.put("\t");
  out.put(comment);
  out.put(kLineEnd);
}

void write_comments_above(const Comments* comments, OutputText& out) {
  if (comments == nullptr) return;
  for (const std::string& line : comments->above) write_comment_line(line, out);
}

std::string output_size_message(std::size_t bytes) {
  if (bytes <= kSmallestLargeBuffer) return std::string();
  return "Note: the new config is " + std::to_string(bytes) +
         " bytes. Quake 3 1.32 and RTCW run no config over 16,384 bytes, id Quake 2 and "
         "Quake 1 none over 8,192 (their modern ports take 128 KiB); lower value columns "
         "make it smaller.\r\n";
}

}  // namespace ordwell
