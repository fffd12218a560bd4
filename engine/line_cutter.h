// Cuts one config line the way the games' consoles do before they read any
// word: a ";" outside double quotes ends a command, and a "//" outside quotes
// where a word could begin starts a comment that runs to the end of the line
// (its ";" is no command separator). A quote left open runs to the line end.
#pragma once

#include <string_view>
#include <vector>

namespace ordwell {

struct LineCut {
  // The commands, in line order, without their surrounding blanks (a
  // quote left open at the line end keeps its blanks); empty commands
  // (";;", a line of blanks) are left out.
  std::vector<std::string_view> commands;
  // The trailing "//" comment without the blanks after it; empty if none.
  std::string_view comment;
};

// Fills cut (reusing its storage) from line, which holds no line end.
void cut_line(std::string_view line, LineCut& cut);

// line without control bytes and blanks (0x01-0x20) at either end; bytes
// 0x80-0xFF stay, since some engines read them as letters. Inline: every
// line and every command of it is trimmed.
inline std::string_view trim_ascii_blanks(std::string_view line) {
  auto blank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= 32; };
  std::size_t begin = 0;
  std::size_t end = line.size();
  while (begin < end && blank(line[begin])) ++begin;
  while (end > begin && blank(line[end - 1])) --end;
  return line.substr(begin, end - begin);
}

}  // namespace ordwell
