#include "shell/notes_summary.h"

namespace ordwell {

std::string notes_summary_line(const std::vector<Note>& notes, std::size_t unlisted_lines,
                               std::size_t comment_lines_left_out) {
  std::string line;
  if (!notes.empty()) {
    const std::size_t count = noted_line_count(notes) + unlisted_lines;
    // Worded as the command-line tool words its own summary, for one line too.
    line = std::to_string(count) + (count == 1 ? " line" : " lines") + " not kept as written (first: line ";
    line += std::to_string(notes.front().line);
    line += ")";
  }
  if (comment_lines_left_out > 0) {
    if (!line.empty()) line += ", ";
    line += comment_lines_left_out_text(comment_lines_left_out);
  }
  return line.empty() ? line : "  " + line + "\r\n";
}

}  // namespace ordwell
