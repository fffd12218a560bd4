#include "engine/conversion.h"

#include <algorithm>
#include <cstdint>

#include "common/text_encoding.h"
#include "engine/collected.h"
#include "engine/document.h"
#include "engine/plan_words.h"

namespace ordwell {

Conversion::Conversion(const Settings& settings, ProgressLog& log, GameSet games)
    : settings_(settings),
      log_(log),
      games_(games),
      sections_(settings, log),
      comments_(settings, notes_),
      parts_{settings, plan_, sections_, order_, comments_, notes_, scanner_, games_} {
  plan_.set_games(games_);
}

bool Conversion::seta_applies() const {
  return games_ == kNoGameChosen || games_without_seta(games_) == 0;
}

template <typename Fn>
void Conversion::for_each_line(std::string_view bytes, Fn fn) {
  uint32_t number = 0;
  std::size_t start = 0;
  // The next CR, LF and NUL at or after start, each searched again only
  // once start has passed it: memchr speed, and a file of CRs alone never
  // has its LF search rerun over the whole rest.
  auto next_of = [&bytes](char c, std::size_t from) {
    const std::size_t at = bytes.find(c, from);
    return at == std::string_view::npos ? bytes.size() : at;
  };
  std::size_t next_cr = next_of('\r', 0);
  std::size_t next_lf = next_of('\n', 0);
  std::size_t next_nul = next_of('\0', 0);
  while (start < bytes.size()) {
    if (next_cr < start) next_cr = next_of('\r', start);
    if (next_lf < start) next_lf = next_of('\n', start);
    if (next_nul < start) next_nul = next_of('\0', start);
    std::size_t end = std::min(next_cr, next_lf);
    ++number;
    // A line is read whole, however long: cut into pieces, a long value
    // would become a command of its own. It ends at a NUL byte, where the
    // games' text ends too.
    const std::string_view line = bytes.substr(start, std::min(end, next_nul) - start);
    fn(line, LinePlace{number, static_cast<uint32_t>(start)});
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
}

bool Conversion::closed_later(std::string_view line) const {
  if (last_block_close_ == std::string_view::npos || text_.empty()) return false;
  // line lies within text_ while read runs.
  const std::size_t start = static_cast<std::size_t>(line.data() - text_.data());
  return start < last_block_close_;
}

Handled Conversion::dispatch(std::string_view written, LinePlace place) {
  Command command;
  command.written = written;
  command.place = place;
  command.ordinal = ++ordinal_;
  command_.assign(written);
  command.text = command_.c_str();
  command.rest = scanner_.read_token(command.text);
  command.kind = classify_command(scanner_.token_view());
  if (command.kind.kind == CommandKind::kVariable && plan_.calls_alias(scanner_.token_view(), command.ordinal)) {
    // A call of an alias defined above it (a line that the tidied file
    // keeps, so that the call reads the same there).
    command.kind.kind = CommandKind::kOther;
  }
  return handle_command(parts_, command);
}

void Conversion::read_line(std::string_view line, LinePlace place, uint32_t sequence) {
  ordinal_ = line_ordinal_base(sequence);
  if (!comments_.read_line(line, place, closed_later(line), cut_)) return;
  Landing first;
  bool dropped = false;
  bool words_ignored = false;
  for (std::string_view command : cut_.commands) {
    Handled handled = dispatch(command, place);
    dropped = dropped || handled.dropped;
    words_ignored = words_ignored || handled.words_ignored;
    if (!first.landed() && handled.landing.landed()) first = std::move(handled.landing);
  }
  if (dropped) notes_.note(place, NoteKind::kDropped);
  if (words_ignored) notes_.note(place, NoteKind::kWordsIgnored);
  comments_.place(first, cut_.comment, place);
}

void Conversion::read(std::string_view bytes) {
  if (settings_.seta == 1 && !seta_applies()) {
    // Said once: a seta line would do nothing in such a game.
    const GameSet without = games_without_seta(games_);
    const bool one = (without & (without - 1)) == 0;
    log_.append(("seta not used: " + game_names(without) + (one ? " has" : " have") + " no seta\r\n").c_str());
  }
  if (decode_marked_text(bytes, decoded_)) bytes = decoded_;
  text_ = bytes;
  last_block_close_ = last_block_close(bytes);
  // First what clears what: a bind is left out when a later unbindall or
  // unbind undoes it, which only the rest of the file tells.
  // Only lines with a word the plan reads are cut for it.
  std::size_t next_word = next_plan_word(bytes, 0);
  for_each_line(bytes, [&](std::string_view line, LinePlace place) {
    if (next_word < place.offset) next_word = next_plan_word(bytes, place.offset);
    if (next_word < place.offset + line.size()) {
      plan_.plan_line(line, place.number, place.number, closed_later(line));
    }
  });
  plan_.settle();
  for_each_line(bytes, [&](std::string_view line, LinePlace place) { read_line(line, place, place.number); });
  finish();
  text_ = std::string_view();
  std::string().swap(decoded_);
}

void Conversion::finish() {
  comments_.finish();
  for (const CommandItem* item : order_.moved_after_settings()) {
    notes_.note(LinePlace{item->line, item->offset}, NoteKind::kMoved, 0, false);
  }
  sections_.for_each_replaced([this](uint64_t earlier, uint64_t winner) {
    notes_.note(LinePlace{origin_line(earlier), origin_offset(earlier)}, NoteKind::kReplaced,
                origin_line(winner), false);
  });
  notes_.finish(text_);
}

ConversionResult convert_text(std::string_view input, const Settings& settings, ProgressLog& log,
                              SortProgress* progress) {
  ConversionResult result;
  Conversion conversion(settings, log);
  log.append("Reading from config...");
  conversion.read(input);
  log.append("Done.\r\n");
  if (!conversion.sort(progress)) {
    result.stopped = true;
    return result;
  }
  log.append("Writing to config...");
  result.output = conversion.write();
  log.append("Done.\r\n");
  const std::string size_message = output_size_message(result.output.size());
  if (!size_message.empty()) log.append(size_message.c_str());
  result.notes = conversion.take_notes();
  result.unlisted_note_lines = conversion.unlisted_note_lines();
  result.comment_lines_left_out = conversion.comment_lines_left_out();
  result.used_default_prefixes = conversion.used_default_prefixes();
  return result;
}

ConversionResult convert_text(std::string_view input, const Settings& settings) {
  StringLog log;
  ConversionResult result = convert_text(input, settings, log);
  result.log = log.take();
  return result;
}

}  // namespace ordwell
