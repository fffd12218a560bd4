/*
 * Checks that notes_report_text writes one CR LF line per note as "name:line: kind: text", with
 * only the file's base name, and that past kMaxDetailLines notes it stops listing and ends with a
 * count of the notes it left out.
 */
#include "shell/notes_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ordwell {
namespace {

// by_line stays 0 unless given; only the replaced note sets it, and the report shows it as "(line
// N wins)".
Note note(uint32_t line, NoteKind kind, const char* text, uint32_t by_line = 0) {
  Note n;
  n.line = line;
  n.kind = kind;
  n.text = text;
  n.by_line = by_line;
  return n;
}

TEST(NotesReport, ListsEachNoteAsTheReportDoes) {
  const std::vector<Note> notes = {
      note(1, NoteKind::kReplaced, "bind x \"+attack\"", 4),
      note(2, NoteKind::kDropped, "vid_restart"),
      note(3, NoteKind::kMoved, "echo done"),
  };
  // The path is cut after its last backslash, so only "a.cfg" names each line.
  EXPECT_EQ(notes_report_text("C:\\Games\\baseq3\\a.cfg", notes),
            "a.cfg:1: replaced: bind x \"+attack\" (line 4 wins)\r\n"
            "a.cfg:2: dropped: vid_restart\r\n"
            "a.cfg:3: moved after the settings: echo done\r\n");
  EXPECT_EQ(notes_report_text("a.cfg", {notes[1]}), "a.cfg:2: dropped: vid_restart\r\n");
  // No notes give empty text, with no header or count line.
  EXPECT_EQ(notes_report_text("a.cfg", {}), "");
}

TEST(NotesReport, CountsWhatItLeavesOut) {
  std::vector<Note> notes;
  // kMaxDetailLines + 5 notes: the last five go unlisted, so the tail reads "5 more".
  for (uint32_t line = 1; line <= kMaxDetailLines + 5; ++line) {
    notes.push_back(note(line, NoteKind::kDropped, "junk"));
  }
  const std::string text = notes_report_text("big.cfg", notes);
  const std::string last_shown = "big.cfg:" + std::to_string(kMaxDetailLines) + ": dropped: junk\r\n";
  const std::string tail = "... and 5 more (ordwell-cli --report lists them all)\r\n";
  ASSERT_GE(text.size(), last_shown.size() + tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // The last listed line sits right before the tail, so line kMaxDetailLines is the last one
  // shown.
  EXPECT_EQ(text.substr(text.size() - tail.size() - last_shown.size(), last_shown.size()), last_shown);
}

}  // namespace
}  // namespace ordwell
