// What ordwell-cli says about the lines that did not come through as
// written: one summary line per file, and on request each line in the
// diagnostic form that editors and CI jump to.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/notes.h"

namespace ordwell {

// "  N lines not kept as written: 35 moved, 2 replaced (--report lists
// them)" ("1 line"; the notes counted by kind, in the order of the kinds,
// with "N more" for noted lines past the listed ones), or "" when no line
// was noted.
std::string notes_summary(const std::vector<Note>& notes, std::size_t unlisted_lines = 0,
                          std::size_t comment_lines_left_out = 0);

// The files of a batch, counted as they end, for the line under the last.
class BatchTotal {
 public:
  void count(bool tidied, std::size_t noted_lines);
  void skip() { ++skipped_; }
  // "Total: 3 files, 2 tidied, 1 failed, 37 lines not kept as written"
  // (parts that are 0 left out, but for the tidied).
  std::string text() const;

 private:
  std::size_t tidied_ = 0;
  std::size_t failed_ = 0;
  std::size_t skipped_ = 0;
  std::size_t noted_lines_ = 0;
};

// "FILE:LINE: kind: text" for each note, in line order.
std::vector<std::string> report_lines(const std::string& file, const std::vector<Note>& notes);

}  // namespace ordwell
