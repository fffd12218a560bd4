/*
 * Applies a unified diff to a text, line by line. Both texts are split into lines that keep their
 * LF. Each "@@" header gives the old and new ranges: old lines before the hunk are copied, then
 * the hunk body is checked against the old lines while its ' ' and '+' lines build the result. Old
 * lines after the last hunk are copied at the end. A bad header, a bad body line, a count mismatch
 * or a context or removed line that differs from the old text makes it return false.
 */
#include "patch_apply.h"

#include <cstdio>
#include <vector>

namespace ordwell_test {
namespace {

// Cuts after each LF and keeps the LF in the line, so "a\nb" gives "a\n" and "b". An empty text
// gives no lines, and no line is ever empty, which is why line[0] below can always be read.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    lines.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// kind is the body line's first character: ' ', '-' or '+'.
struct DiffLine {
  char kind;
  std::string text;  // with its LF, unless "\ No newline at end of file" followed
};

}  // namespace

bool apply_unified_diff(std::string_view old_text, std::string_view diff, std::string& result) {
  const std::vector<std::string> old_lines = lines_of(old_text);
  const std::vector<std::string> diff_lines = lines_of(diff);
  result.clear();
  std::size_t used = 0;  // old lines copied or consumed so far
  std::size_t i = 0;
  // rfind(prefix, 0) only matches at position 0, so this is a prefix test for both header lines.
  if (diff_lines.size() < 2 || diff_lines[0].rfind("--- ", 0) != 0 ||
      diff_lines[1].rfind("+++ ", 0) != 0) {
    return false;
  }
  i = 2;
  while (i < diff_lines.size()) {
    // A count left out of a header means 1, as in "@@ -1 +0,0 @@".
    unsigned old_start = 0, old_count = 1, new_start = 0, new_count = 1;
    const std::string& head = diff_lines[i++];
    if (std::sscanf(head.c_str(), "@@ -%u,%u +%u,%u @@", &old_start, &old_count, &new_start,
                    &new_count) != 4) {
      // A partial match of the four-field form may already have stored a count, so both counts are
      // reset before the shorter forms are tried. For example, "@@ -1 +0,0 @@" falls to the second
      // form: old_start 1, new_start 0, new_count 0.
      old_count = 1;
      new_count = 1;
      unsigned a = 0, b = 0, c = 0;
      if (std::sscanf(head.c_str(), "@@ -%u +%u,%u @@", &a, &b, &c) == 3) {
        old_start = a, new_start = b, new_count = c;
      } else if (std::sscanf(head.c_str(), "@@ -%u,%u +%u @@", &a, &b, &c) == 3) {
        old_start = a, old_count = b, new_start = c;
      } else if (std::sscanf(head.c_str(), "@@ -%u +%u @@", &a, &b) == 2) {
        old_start = a, new_start = b;
      } else {
        return false;
      }
    }
    // An empty range names the line before it.
    const std::size_t first_old = old_count == 0 ? old_start : old_start - 1;
    // Hunks must come in order without overlap and must start inside the old text. For example,
    // "@@ -0,0 +1,2 @@" gives first_old 0, and "@@ -3,2 ..." gives 2.
    if (first_old < used || first_old > old_lines.size()) return false;
    while (used < first_old) result += old_lines[used++];

    // The body is gathered and its counts are checked before anything from it goes into result.
    std::vector<DiffLine> body;
    std::size_t olds = 0, news = 0;
    while (i < diff_lines.size() && (olds < old_count || news < new_count || diff_lines[i][0] == '\\')) {
      const std::string& line = diff_lines[i++];
      if (line[0] == '\\') {
        // The marker takes the LF off the line before it, which must still have one.
        if (body.empty() || body.back().text.empty() || body.back().text.back() != '\n') return false;
        body.back().text.pop_back();
        continue;
      }
      if (line[0] != ' ' && line[0] != '-' && line[0] != '+') return false;
      body.push_back({line[0], line.substr(1)});
      if (line[0] != '+') ++olds;
      if (line[0] != '-') ++news;
    }
    if (olds != old_count || news != new_count) return false;
    for (const DiffLine& d : body) {
      if (d.kind == '+') {
        result += d.text;
        continue;
      }
      // Comparison includes the LF, so an old last line without one only matches a body line whose
      // marker removed it.
      if (used >= old_lines.size() || old_lines[used] != d.text) return false;
      if (d.kind == ' ') result += d.text;
      ++used;
    }
  }
  while (used < old_lines.size()) result += old_lines[used++];
  return true;
}

}  // namespace ordwell_test
