/*
 * Tests run_status, which turns a run's success flag, its log and its notes into the one-line
 * status shown after a run. A failure shows the log's text from "Error:" to the end of that line,
 * or "Error." when the log has none. A success shows the log's "Done." text or, when there are
 * notes, a count of noted lines with has_details set.
 */
#include "shell/run_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ordwell {
namespace {

Note note(uint32_t line, NoteKind kind) {
  Note n;
  n.line = line;
  n.kind = kind;
  n.text = "x";
  return n;
}

// In the cases, "Error:" can follow progress text on the same line, and the status stops before
// the CR LF and anything after it.
TEST(RunStatus, FailedRunShowsItsErrorMessage) {
  const struct {
    const char* log;
    const char* text;
  } cases[] = {
      {"Openning files...Error: Can't open for read.\r\n  in.cfg: No such file\r\n",
       "Error: Can't open for read."},
      {"Error: Select the input config file.\r\n", "Error: Select the input config file."},
      {"Reading from config...Error: Can't read input file.", "Error: Can't read input file."},
      // A log without the mark still says that the run failed.
      {"", "Error."},
  };
  for (const auto& c : cases) {
    const RunStatus status = run_status(false, c.log, {});
    EXPECT_TRUE(status.failed) << c.log;
    EXPECT_EQ(status.text, c.text) << c.log;
    EXPECT_FALSE(status.has_details) << c.log;
  }
}

TEST(RunStatus, SuccessfulRunShowsItsNotes) {
  const RunStatus clean = run_status(true, "Closing files...Done. Success!\r\n", {});
  EXPECT_FALSE(clean.failed);
  EXPECT_EQ(clean.text, "Done. Success!");
  EXPECT_FALSE(clean.has_details);

  const std::vector<Note> notes = {note(3, NoteKind::kDropped), note(3, NoteKind::kWordsIgnored),
                                   note(9, NoteKind::kReplaced)};
  // Three notes fall on two lines (3 and 9), so the count is 2 and the first line is 3. With notes
  // present, the empty log does not matter.
  const RunStatus noted = run_status(true, "", notes);
  EXPECT_FALSE(noted.failed);
  EXPECT_EQ(noted.text, "2 lines not kept as written (first: line 3)");
  EXPECT_TRUE(noted.has_details);
}

}  // namespace
}  // namespace ordwell
