#include "engine/notes.h"

namespace ordwell {

const char* note_kind_name(NoteKind kind) {
  switch (kind) {
    case NoteKind::kDropped:
      return "dropped";
    case NoteKind::kSeveralCommands:
      return "several commands";
    case NoteKind::kWordsIgnored:
      return "words ignored";
    case NoteKind::kReplaced:
      return "replaced";
  }
  return "dropped";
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
  }
  return text;
}

}  // namespace ordwell
