#include "cli/note_lines.h"

namespace ordwell {

std::string notes_summary(const std::vector<Note>& notes) {
  const std::size_t count = noted_line_count(notes);
  if (count == 0) return std::string();
  return "  " + std::to_string(count) + (count == 1 ? " line" : " lines") +
         " not kept as written (--report lists them)";
}

std::vector<std::string> report_lines(const std::string& file, const std::vector<Note>& notes) {
  std::vector<std::string> lines;
  lines.reserve(notes.size());
  for (const Note& note : notes) lines.push_back(file + ":" + describe_note(note));
  return lines;
}

}  // namespace ordwell
