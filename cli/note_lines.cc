#include "cli/note_lines.h"

namespace ordwell {

std::string notes_summary(const std::vector<Note>& notes, std::size_t unlisted_lines,
                          std::size_t comment_lines_left_out) {
  const std::size_t count = noted_line_count(notes) + unlisted_lines;
  std::string text;
  if (count > 0) {
    text = std::to_string(count) + (count == 1 ? " line" : " lines") +
           " not kept as written (--report lists them)";
  }
  if (comment_lines_left_out > 0) {
    if (!text.empty()) text += ", ";
    text += comment_lines_left_out_text(comment_lines_left_out);
  }
  return text.empty() ? text : "  " + text;
}

std::vector<std::string> report_lines(const std::string& file, const std::vector<Note>& notes) {
  std::vector<std::string> lines;
  lines.reserve(notes.size());
  for (const Note& note : notes) lines.push_back(file + ":" + describe_note(note));
  return lines;
}

}  // namespace ordwell
