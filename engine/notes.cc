/*
 * Turns notes into the text a player reads: a name for each kind, the count of left-out comment
 * lines, the number of distinct noted lines and the one-line form of a note.
 */
#include "engine/notes.h"

namespace ordwell {

const char* note_kind_name(NoteKind kind) {
  switch (kind) {
    case NoteKind::kDropped:
      return "dropped";
    case NoteKind::kWordsIgnored:
      return "words ignored";
    case NoteKind::kCleared:
      return "cleared";
    case NoteKind::kMoved:
      return "moved after the settings";
    case NoteKind::kReplaced:
      return "replaced";
    case NoteKind::kCommentSemicolon:
      return "comment holds ;";
    case NoteKind::kCommentLeftOut:
      return "comment left out";
    case NoteKind::kKeptAsWritten:
      return "kept as written: games read this line differently";
  }
  // Reached only for a value outside the listed kinds.
  return "dropped";
}

std::string comment_lines_left_out_text(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " comment line" : " comment lines") + " left out";
}

std::size_t noted_line_count(const std::vector<Note>& notes) {
  std::size_t count = 0;
  uint32_t last = 0;
  for (const Note& note : notes) {
    if (count == 0 || note.line != last) ++count;
    last = note.line;
  }
  return count;
}

std::string describe_note(const Note& note) {
  std::string text = std::to_string(note.line);
  text += ": ";
  text += note_kind_name(note.kind);
  text += ": ";
  text += note.text;
  if (note.kind == NoteKind::kReplaced) {
    text += " (line ";
    text += std::to_string(note.by_line);
    text += " wins)";
  } else if (note.kind == NoteKind::kCleared) {
    text += " (by line ";
    text += std::to_string(note.by_line);
    text += ")";
  }
  return text;
}

}  // namespace ordwell
