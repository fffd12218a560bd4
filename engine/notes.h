// Notes: the input lines that did not come through as written, so a player
// can see what the tidy-up changed or left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ordwell {

enum class NoteKind {
  kDropped,          // neither blank nor a comment, and nothing was kept
  kSeveralCommands,  // a ";" outside quotes: only the first command was read
  kWordsIgnored,     // words after the value (and the flag) were not read
  kReplaced,         // a later line for the same key won
};

// "dropped", "several commands", "words ignored", "replaced".
const char* note_kind_name(NoteKind kind);

struct Note {
  uint32_t line = 0;  // 1 for the first line of the input
  NoteKind kind = NoteKind::kDropped;
  std::string text;      // the line as it stood, without its line end
  uint32_t by_line = 0;  // kReplaced: the line whose value won
};

// The number of distinct lines among notes (sorted by line).
std::size_t noted_line_count(const std::vector<Note>& notes);

// "LINE: kind: text", with " (line N wins)" after a replaced line: the
// diagnostic form that editors and CI jump to, once a file name is put in
// front.
std::string describe_note(const Note& note);

}  // namespace ordwell
