#include "engine/line_cutter.h"

#include "engine/byte_blocks.h"
#include "engine/byte_set.h"
#include "engine/scanner.h"

namespace ordwell {
namespace {

constexpr ByteSet kCutBytes = byte_set("\";/");

// The first place at or after from holding one of kCutBytes, or only a
// quote when quoted (inside quotes nothing else counts); line.size() when
// none does.
std::size_t next_cut_byte(std::string_view line, std::size_t from, bool quoted) {
  std::size_t i = from;
#if defined(ORDWELL_BYTE_BLOCKS)
  const ByteBlock quote = splat('"');
  const ByteBlock semicolon = splat(';');
  const ByteBlock slash = splat('/');
  for (; line.size() >= kByteBlock && i <= line.size() - kByteBlock; i += kByteBlock) {
    const ByteBlock block = load_block(line.data() + i);
    ByteBlock marks = equal_bytes(block, quote);
    if (!quoted) marks = either(marks, either(equal_bytes(block, semicolon), equal_bytes(block, slash)));
    const uint32_t bits = marked_bits(marks);
    if (bits != 0) return i + lowest_bit(bits);
  }
#endif
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' || (!quoted && in_set(kCutBytes, c))) return i;
  }
  return line.size();
}

}  // namespace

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
  // Only three bytes change anything: the loop goes from one to the next.
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = next_cut_byte(line, 0, quoted); i < line.size(); i = next_cut_byte(line, i + 1, quoted)) {
    const char c = line[i];
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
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
