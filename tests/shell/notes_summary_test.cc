#include "shell/notes_summary.h"

#include <gtest/gtest.h>

#include <vector>

namespace ordwell {
namespace {

Note note(uint32_t line, NoteKind kind) {
  Note n;
  n.line = line;
  n.kind = kind;
  return n;
}

TEST(NotesSummary, NothingWithoutNotes) { EXPECT_EQ(notes_summary_line({}), ""); }

TEST(NotesSummary, CountsLinesNotNotes) {
  // Line 4 has two notes of its own; it counts once.
  const std::vector<Note> notes = {note(4, NoteKind::kMoved),
                                   note(4, NoteKind::kWordsIgnored), note(9, NoteKind::kDropped),
                                   note(12, NoteKind::kReplaced)};
  EXPECT_EQ(notes_summary_line(notes), "  3 lines not kept as written (first: line 4)\r\n");
}

TEST(NotesSummary, OneLineIsWordedAlike) {
  EXPECT_EQ(notes_summary_line({note(7, NoteKind::kDropped)}),
            "  1 line not kept as written (first: line 7)\r\n");
}

// With comments left out, the summary counts them too; noted lines beyond
// those listed still count.
TEST(NotesSummary, CountsCommentLinesLeftOutAndUnlistedLines) {
  EXPECT_EQ(notes_summary_line({}, 0, 12), "  12 comment lines left out\r\n");
  EXPECT_EQ(notes_summary_line({note(7, NoteKind::kDropped)}, 0, 1),
            "  1 line not kept as written (first: line 7), 1 comment line left out\r\n");
  EXPECT_EQ(notes_summary_line({note(7, NoteKind::kDropped)}, 4, 0),
            "  5 lines not kept as written (first: line 7)\r\n");
}

}  // namespace
}  // namespace ordwell
