#include "engine/line_cutter.h"

#include "engine/byte_set.h"
#include "engine/scanner.h"

namespace ordwell {
namespace {

constexpr ByteSet kCutBytes = byte_set("\";/");

}  // namespace

std::string_view trim_ascii_blanks(std::string_view line) {
  auto blank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= 32; };
  std::size_t begin = 0;
  std::size_t end = line.size();
  while (begin < end && blank(line[begin])) ++begin;
  while (end > begin && blank(line[end - 1])) --end;
  return line.substr(begin, end - begin);
}

void cut_line(std::string_view line, LineCut& cut) {
  cut.commands.clear();
  cut.comment = std::string_view();
  auto add_command = [&cut](std::string_view text, bool open_quote = false) {
    if (open_quote) {
      // The blanks before the line end are inside the quote: part of it.
      const std::string_view trimmed = trim_ascii_blanks(text);
      text = text.substr(static_cast<std::size_t>(trimmed.data() - text.data()));
    } else {
      text = trim_ascii_blanks(text);
    }
    if (!text.empty()) cut.commands.push_back(text);
  };
  // Only three bytes change anything: the loop skips the rest at table speed.
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (!in_set(kCutBytes, c)) continue;
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (quoted) continue;
    if (c == ';') {
      add_command(line.substr(start, i - start));
      start = i + 1;
      continue;
    }
    // "/": a comment where a word could begin, at the line's start, after a
    // blank, a ";" or a closing quote (a quote before it closed, since the
    // "/" stands outside quotes).
    const bool word_start = i == 0 || is_scanner_blank(line[i - 1]) || line[i - 1] == ';' || line[i - 1] == '"';
    if (word_start && i + 1 < line.size() && line[i + 1] == '/') {
      add_command(line.substr(start, i - start));
      cut.comment = trim_ascii_blanks(line.substr(i));
      return;
    }
  }
  add_command(line.substr(start), quoted);
}

}  // namespace ordwell
