// Notes: which input lines did not come through as written, and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/conversion.h"
#include "engine/notes.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

struct Expected {
  uint32_t line;
  const char* kind;
  std::string text;
  uint32_t by_line;
};

class NotesTest : public EngineTest {
 protected:
  std::vector<Expected> notes_of(const std::string& input) {
    std::vector<Expected> got;
    for (const ordwell::Note& note : ordwell::convert_text(input, settings_).notes) {
      got.push_back({note.line, ordwell::note_kind_name(note.kind), note.text, note.by_line});
    }
    return got;
  }
};

bool operator==(const Expected& a, const Expected& b) {
  return a.line == b.line && std::string(a.kind) == b.kind && a.text == b.text &&
         a.by_line == b.by_line;
}
std::ostream& operator<<(std::ostream& out, const Expected& e) {
  return out << "{" << e.line << ", " << e.kind << ", \"" << e.text << "\", " << e.by_line << "}";
}

TEST_F(NotesTest, EveryKindOnASmallConfig) {
  const std::string input =
      "// written by the game\r\n"             // 1 comment: no note
      "\r\n"                                   // 2 blank
      "bind a +attack\r\n"                     // 3 replaced by 9
      "vid_restart\r\n"                        // 4 dropped
      "seta cg_fov \"90\" u extra\r\n"         // 5 words ignored
      "bind x\r\n"                             // 6 dropped
      "bind c \"say hi\"; echo done\r\n"       // 7 several commands, words ignored
      "bind q \"say a;b\"\r\n"                 // 8 ; inside quotes: fine
      "BIND A +jump\r\n"                       // 9 wins over 3
      "exec a.cfg now\r\n"                     // 10 words ignored
      "alias z \"x\" y // comment; not a command\r\n"  // 11 words ignored only
      "   \"\"\r\n"                            // 12 an empty token: dropped
      "unbindall\r\n";                         // 13 Reset Binds is written: no note
  const std::vector<Expected> expected = {
      {3, "replaced", "bind a +attack", 9},
      {4, "dropped", "vid_restart", 0},
      {5, "words ignored", "seta cg_fov \"90\" u extra", 0},
      {6, "dropped", "bind x", 0},
      {7, "several commands", "bind c \"say hi\"; echo done", 0},
      {7, "words ignored", "bind c \"say hi\"; echo done", 0},
      {10, "words ignored", "exec a.cfg now", 0},
      {11, "words ignored", "alias z \"x\" y // comment; not a command", 0},
      {12, "dropped", "   \"\"", 0},
  };
  EXPECT_EQ(notes_of(input), expected);
}

TEST_F(NotesTest, UnbindallIsDroppedWhenNoResetBindsIsWritten) {
  // Without binds, or with unbindall switched off, the line is lost.
  EXPECT_EQ(notes_of("unbindall\nseta a 1\n"),
            (std::vector<Expected>{{1, "dropped", "unbindall", 0}}));
  settings_.no_unbindall = 1;
  EXPECT_EQ(notes_of("bind a b\nUNBINDALL\n"),
            (std::vector<Expected>{{2, "dropped", "UNBINDALL", 0}}));
}

TEST_F(NotesTest, LineNumbersCountEveryKindOfLineEnd) {
  EXPECT_EQ(notes_of("a\rb 1\nc\r\nd 2\r\re\n"),
            (std::vector<Expected>{{1, "dropped", "a", 0},
                                   {3, "dropped", "c", 0},
                                   {6, "dropped", "e", 0}}));
}

TEST_F(NotesTest, ReplacedNamesTheFinalWinnerForEveryEarlierLine) {
  EXPECT_EQ(notes_of("seta r 1\nexec x\nseta r 2\nexec x\nseta r 3\n"),
            (std::vector<Expected>{{1, "replaced", "seta r 1", 5},
                                   {2, "replaced", "exec x", 4},
                                   {3, "replaced", "seta r 2", 5}}));
}

TEST_F(NotesTest, LongLineGivesOneNotePerKind) {
  // Read as two pieces; the second piece keeps nothing, the first does.
  const std::string line = "alias long " + std::string(4677 - 11, 'x') + " tail";
  const std::vector<Expected> got = notes_of(line + "\n");
  ASSERT_EQ(got.size(), 0u);
  const std::string dropped(5000, 'q');
  const std::vector<Expected> dropped_notes = notes_of(dropped + "\n");
  ASSERT_EQ(dropped_notes.size(), 1u);
  EXPECT_EQ(dropped_notes[0], (Expected{1, "dropped", dropped, 0}));
}

TEST_F(NotesTest, CountAndDescription) {
  const std::vector<ordwell::Note> notes =
      ordwell::convert_text("bind c \"a\"; b\nx\nseta q 1\nseta q 2\n", settings_).notes;
  EXPECT_EQ(ordwell::noted_line_count(notes), 3u);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(ordwell::describe_note(notes[0]), "1: several commands: bind c \"a\"; b");
  EXPECT_EQ(ordwell::describe_note(notes[2]), "2: dropped: x");
  EXPECT_EQ(ordwell::describe_note(notes[3]), "3: replaced: seta q 1 (line 4 wins)");
}

TEST_F(NotesTest, CleanConfigHasNoNotes) {
  // A comment right after a closing quote hides its ";" as the game's
  // console does.
  EXPECT_TRUE(notes_of("// c\r\nbind a b\r\nseta x \"1\"\r\nset y 2 u\r\nexec e.cfg\r\n"
                       "alias z \"w; v\"\r\nunbindall\r\nbind x \"say hi\"//; quit\r\n\r\n")
                  .empty());
}

}  // namespace
}  // namespace ordwell_test
