/*
 * Helpers the convert targets use on engine notes. describe prints them for failure reports,
 * same_notes compares two lists, and check_notes asserts their invariants through FUZZ_CHECK.
 */
#include "fuzz/note_checks.h"

#include <cstdint>

#include "fuzz/fuzz_support.h"

namespace fuzz {

std::string describe(const std::vector<ordwell::Note>& notes) {
  std::string out;
  for (const ordwell::Note& n : notes) out += printable(ordwell::describe_note(n), 120) + "\n";
  return out;
}

bool same_notes(const std::vector<ordwell::Note>& a, const std::vector<ordwell::Note>& b) {
  if (a.size() != b.size()) return false;
  // Compares position by position, so the same notes in another order differ.
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].line != b[i].line || a[i].kind != b[i].kind || a[i].text != b[i].text || a[i].by_line != b[i].by_line) {
      return false;
    }
  }
  return true;
}

void check_notes(const std::vector<ordwell::Note>& notes, std::size_t line_count) {
  uint32_t previous = 0;
  for (const ordwell::Note& n : notes) {
    FUZZ_CHECK(n.line >= 1 && n.line <= line_count,
               "note on line " + std::to_string(n.line) + " of " + std::to_string(line_count));
    // Equal lines pass, so several notes may share a line.
    FUZZ_CHECK(n.line >= previous, "notes out of line order:\n" + describe(notes));
    previous = n.line;
    // Only replaced and cleared notes name another line; the by_line of other kinds is not
    // checked.
    const bool by_line = n.kind == ordwell::NoteKind::kReplaced || n.kind == ordwell::NoteKind::kCleared;
    FUZZ_CHECK(!by_line || (n.by_line >= n.line && n.by_line <= line_count), "the line that won or cleared");
  }
}

}  // namespace fuzz
