#include "shell/notes_summary.h"

namespace ordwell {

std::string notes_summary_line(const std::vector<Note>& notes) {
  if (notes.empty()) return std::string();
  const std::size_t count = noted_line_count(notes);
  std::string line = "  " + std::to_string(count);
  line += count == 1 ? " line" : " lines";
  line += " not kept as written (first: line ";
  line += std::to_string(notes.front().line);
  line += ")\r\n";
  return line;
}

}  // namespace ordwell
