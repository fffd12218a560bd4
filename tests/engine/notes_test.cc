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
      "unbindall\r\n"                          // 2 Reset Binds: no note
      "bind a +attack\r\n"                     // 3 replaced by 9
      "vid_restart\r\n"                        // 4 now runs after the settings
      "seta cg_fov \"90\" u extra\r\n"         // 5 one value of three words
      "bind x\r\n"                             // 6 sets nothing: dropped
      "bind c \"say hi\"; echo done\r\n"       // 7 two commands; echo moves
      "bind q \"say a;b\"\r\n"                 // 8 cleared by 13
      "BIND a +jump\r\n"                       // 9 wins over 3
      "exec a.cfg now\r\n"                     // 10 words ignored, moved
      "alias z \"x\" y // comment; not a command\r\n"  // 11 kept comment with ;
      "   \"\"\r\n"                            // 12 an empty word: dropped
      "unbind q\r\n";                          // 13 clears 8, runs last
  const std::vector<Expected> expected = {
      {3, "replaced", "bind a +attack", 9},
      {4, "moved after the settings", "vid_restart", 0},
      {6, "dropped", "bind x", 0},
      {7, "moved after the settings", "bind c \"say hi\"; echo done", 0},
      {8, "cleared", "bind q \"say a;b\"", 13},
      {10, "words ignored", "exec a.cfg now", 0},
      {10, "moved after the settings", "exec a.cfg now", 0},
      {11, "comment holds ;", "alias z \"x\" y // comment; not a command", 0},
      {12, "dropped", "   \"\"", 0},
  };
  EXPECT_EQ(notes_of(input), expected);
}

// Binds before the config's unbindall are cleared by it in the game; only
// the last unbindall counts.
TEST_F(NotesTest, UnbindallClearsWhatCameBefore) {
  EXPECT_TRUE(notes_of("unbindall\nseta a 1\n").empty());
  EXPECT_EQ(notes_of("bind a b\nunbindall\nbind c d\nUNBINDALL\n"),
            (std::vector<Expected>{{1, "cleared", "bind a b", 4},
                                   {2, "replaced", "unbindall", 4},
                                   {3, "cleared", "bind c d", 4}}));
  // Left out on request, it is noted.
  settings_.no_unbindall = 1;
  EXPECT_EQ(notes_of("UNBINDALL\nbind a b\n"),
            (std::vector<Expected>{{1, "dropped", "UNBINDALL", 0}}));
}

TEST_F(NotesTest, LineNumbersCountEveryKindOfLineEnd) {
  EXPECT_EQ(notes_of("a\rb 1\nc\r\nd 2\r\re\n"),
            (std::vector<Expected>{{1, "dropped", "a", 0},
                                   {3, "dropped", "c", 0},
                                   {6, "dropped", "e", 0}}));
}

TEST_F(NotesTest, ReplacedNamesTheFinalWinnerForEveryEarlierLine) {
  EXPECT_EQ(notes_of("seta r 1\nexec x\nseta r 2\nexec x\nseta R 3\n"),
            (std::vector<Expected>{{1, "replaced", "seta r 1", 5},
                                   {2, "moved after the settings", "exec x", 0},
                                   {3, "replaced", "seta r 2", 5},
                                   {4, "moved after the settings", "exec x", 0}}));
}

TEST_F(NotesTest, LongLineGivesOneNotePerKind) {
  // Read whole: the alias takes all of it.
  const std::string line = "alias long " + std::string(4677 - 11, 'x') + " tail";
  EXPECT_TRUE(notes_of(line + "\n").empty());
  const std::string dropped(5000, 'q');
  const std::vector<Expected> dropped_notes = notes_of(dropped + "\n");
  ASSERT_EQ(dropped_notes.size(), 1u);
  EXPECT_EQ(dropped_notes[0], (Expected{1, "dropped", dropped, 0}));
}

TEST_F(NotesTest, CountAndDescription) {
  const std::vector<ordwell::Note> notes =
      ordwell::convert_text("bind c \"a\"; b\nx\nseta q 1\nseta q 2\nbind k x\nunbind k\n", settings_).notes;
  EXPECT_EQ(ordwell::noted_line_count(notes), 4u);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(ordwell::describe_note(notes[0]), "1: dropped: bind c \"a\"; b");
  EXPECT_EQ(ordwell::describe_note(notes[1]), "2: dropped: x");
  EXPECT_EQ(ordwell::describe_note(notes[2]), "3: replaced: seta q 1 (line 4 wins)");
  EXPECT_EQ(ordwell::describe_note(notes[3]), "5: cleared: bind k x (by line 6)");
}

TEST_F(NotesTest, CleanConfigHasNoNotes) {
  // A comment right after a closing quote hides its ";" as the game's
  // console does (kept comments are noted for their ";": not kept here).
  settings_.keep_comments = 0;
  EXPECT_TRUE(notes_of("// c\r\nunbindall\r\nexec e.cfg\r\nbind a b\r\nseta x \"1\"\r\nset y 2 u\r\n"
                       "alias z \"w; v\"\r\nbind x \"say hi\"//; quit\r\necho done\r\n\r\n")
                  .empty());
}

// A file of junk lines cannot fill memory with copies of them: past the
// first kMaxListedNoteLines noted lines, the rest are counted.
TEST_F(NotesTest, NotesBeyondTheCapAreCounted) {
  std::string input;
  const std::size_t lines = ordwell::kMaxListedNoteLines + 25;
  for (std::size_t i = 0; i < lines; ++i) input += "junk\n";
  const ordwell::ConversionResult result = ordwell::convert_text(input, settings_);
  EXPECT_EQ(ordwell::noted_line_count(result.notes), ordwell::kMaxListedNoteLines);
  EXPECT_EQ(result.notes.back().line, ordwell::kMaxListedNoteLines);
  EXPECT_EQ(result.unlisted_note_lines, 25u);

  // A note made once the whole file is read (a replaced line) still takes
  // its place among the first lines.
  const ordwell::ConversionResult replaced =
      ordwell::convert_text("bind a b\n" + input + "bind a c\n", settings_);
  ASSERT_FALSE(replaced.notes.empty());
  EXPECT_EQ(ordwell::describe_note(replaced.notes.front()), "1: replaced: bind a b (line 10027 wins)");
  EXPECT_EQ(ordwell::noted_line_count(replaced.notes), ordwell::kMaxListedNoteLines);
  EXPECT_EQ(replaced.unlisted_note_lines, 26u);
}

// Past the cap by notes made once the whole file is read (every line
// replaced later), out of line order: the first lines are still the ones
// listed, each line's notes in the order of their kinds.
TEST_F(NotesTest, ManyReplacedLinesListTheFirstOnes) {
  const std::size_t lines = ordwell::kMaxListedNoteLines + 30;
  std::string input = "junk; bind k0 a\n";
  for (std::size_t i = 1; i < lines; ++i) input += "bind k" + std::to_string(i) + " a\n";
  for (std::size_t i = 0; i < lines; ++i) input += "bind k" + std::to_string(i) + " b\n";
  const ordwell::ConversionResult result = ordwell::convert_text(input, settings_);
  ASSERT_GE(result.notes.size(), 3u);
  EXPECT_EQ(ordwell::describe_note(result.notes[0]), "1: dropped: junk; bind k0 a");
  EXPECT_EQ(ordwell::describe_note(result.notes[1]), "1: replaced: junk; bind k0 a (line 10031 wins)");
  EXPECT_EQ(ordwell::describe_note(result.notes[2]), "2: replaced: bind k1 a (line 10032 wins)");
  EXPECT_EQ(ordwell::noted_line_count(result.notes), ordwell::kMaxListedNoteLines);
  EXPECT_EQ(result.notes.size(), ordwell::kMaxListedNoteLines + 1);
  EXPECT_EQ(ordwell::describe_note(result.notes.back()), "10000: replaced: bind k9999 a (line 20030 wins)");
  EXPECT_EQ(result.unlisted_note_lines, 30u);
}

// With comments off, the lines that held one are counted.
TEST_F(NotesTest, CommentLinesLeftOutAreCounted) {
  const std::string input = "// top\nseta a 1 // why\n\n// orphan\nbind x y\n/* a\n b */\n";
  settings_.keep_comments = 0;
  EXPECT_EQ(ordwell::convert_text(input, settings_).comment_lines_left_out, 5u);
  settings_.keep_comments = 1;
  EXPECT_EQ(ordwell::convert_text(input, settings_).comment_lines_left_out, 0u);
}

}  // namespace
}  // namespace ordwell_test
