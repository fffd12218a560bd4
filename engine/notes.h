// Notes: the input lines that do not come through as written, so a player
// can see what the tidy-up changed or left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ordwell {

enum class NoteKind {
  kDropped,         // a command of the line was left out (nothing in the game came of it)
  kWordsIgnored,    // words after what the command takes were not read
  kCleared,         // a later unbindall / unbind / unaliasall / cvar_restart undoes it
  kMoved,           // a command that now runs after settings it used to run before
  kReplaced,        // a later line for the same name won
  kCommentSemicolon,  // a kept comment holding a ";" that some games run as a command
  kCommentLeftOut,  // a comment that could not be kept with anything
  kKeptAsWritten,   // the games it may be for read it differently: it stays as it was
};

// "dropped", "words ignored", "cleared", "moved after the settings",
// "replaced", "comment holds ;", "comment left out", "kept as written:
// games read this line differently".
const char* note_kind_name(NoteKind kind);

struct Note {
  uint32_t line = 0;  // 1 for the first line of the input
  NoteKind kind = NoteKind::kDropped;
  std::string text;      // the line as it stood, without its line end
  uint32_t by_line = 0;  // kReplaced, kCleared: the line that won or cleared it
};

// Only this many noted lines are listed in full; the rest are counted, so
// a junk file of millions of lines cannot fill memory with copies of them.
constexpr std::size_t kMaxListedNoteLines = 10000;

// "1 comment line left out" / "N comment lines left out": how the
// summaries count the comments that a run with keep_comments off leaves out.
std::string comment_lines_left_out_text(std::size_t count);

// The number of distinct lines among notes (sorted by line).
std::size_t noted_line_count(const std::vector<Note>& notes);

// "LINE: kind: text", with " (line N wins)" after a replaced line and
// " (by line N)" after a cleared one: the diagnostic form that editors and
// CI jump to, once a file name is put in front.
std::string describe_note(const Note& note);

}  // namespace ordwell
