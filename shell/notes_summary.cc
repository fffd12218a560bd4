#include "shell/notes_summary.h"

namespace ordwell {

std::string notes_summary_line(const std::vector<Note>& notes) {
  if (notes.empty()) return std::string();
  const std::size_t count = noted_line_count(notes);
  // Worded as the command-line tool words its own summary, for one line too.
  std::string line = "  " + std::to_string(count) + " lines not kept as written (first: line ";
  line += std::to_string(notes.front().line);
  line += ")\r\n";
  return line;
}

}  // namespace ordwell
