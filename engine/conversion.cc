#include "engine/conversion.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/text_encoding.h"
#include "engine/collected.h"
#include "engine/document.h"
#include "engine/own_lines.h"
#include "engine/plan_words.h"

namespace ordwell {
namespace {

// A note's line end is first looked for within this many bytes.
constexpr std::size_t kLineEndWindow = 64;

constexpr std::string_view kBlockOpen = "/*";
constexpr std::string_view kBlockClose = "*/";

// A quote that opens right after a word's last byte ('name"value"') is
// read two ways: Quake 1 and 2 keep it in the word, the Quake 3 family ends
// the word there. Such a command is kept as written, for each game to read
// as it always did.
bool opens_a_quote_inside_a_word(std::string_view command) {
  bool quoted = false;
  for (std::size_t i = command.find('"'); i != std::string_view::npos; i = command.find('"', i + 1)) {
    if (!quoted && i > 0 && command[i - 1] != '"' && !is_scanner_blank(command[i - 1])) return true;
    quoted = !quoted;
  }
  return false;
}

// Quake 1 and 2 and Quake 3 1.32 cut a line at ";" even inside a "//"
// comment: such a ";" outside quotes runs the rest as a command there.
bool holds_command_semicolon(std::string_view comment) {
  bool quoted = false;
  for (char c : comment) {
    if (c == '"') quoted = !quoted;
    if (c == ';' && !quoted) return true;
  }
  return false;
}

// The ordinal of a line's first command is one above this: commands are
// numbered by line and by their place in it, so both passes number them
// alike even where the first one skips lines.
uint64_t line_ordinal_base(uint32_t sequence) { return static_cast<uint64_t>(sequence) << 32; }

std::string lowered(std::string text) {
  lowercase_ascii(text);
  return text;
}

// A line of a /* */ comment block: sets rest to what follows the block's
// end on the same line (empty when nothing does).
// closed_later: a "*/" stands somewhere after this line's start; a "/*"
// that nothing closes is no comment block (only some engines would take it
// as one, to the end of the file).
bool block_comment_line(std::string_view line, bool closed_later, bool& in_block, std::string_view& rest) {
  rest = std::string_view();
  std::string_view text = trim_ascii_blanks(line);
  if (!in_block) {
    if (text.substr(0, kBlockOpen.size()) != kBlockOpen) return false;
    if (!closed_later && text.find(kBlockClose, kBlockOpen.size()) == std::string_view::npos) return false;
    in_block = true;
    text.remove_prefix(kBlockOpen.size());
  }
  const std::size_t close = text.find(kBlockClose);
  if (close != std::string_view::npos) {
    in_block = false;
    rest = trim_ascii_blanks(text.substr(close + kBlockClose.size()));
  }
  return true;
}

}  // namespace

Conversion::Conversion(const Settings& settings, ProgressLog& log)
    : settings_(settings), log_(log), variables_(settings.prefixes, log) {}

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

void Conversion::plan_line(std::string_view line, uint32_t number, uint32_t sequence) {
  plan_ordinal_ = line_ordinal_base(sequence);
  std::string_view rest;
  if (block_comment_line(line, closed_later(line), plan_block_comment_, rest)) {
    if (rest.empty()) return;
    line = rest;
  }
  cut_line(line, cut_);
  for (std::string_view command : cut_.commands) {
    const uint64_t ordinal = ++plan_ordinal_;
    command_.assign(command);
    const char* after = scanner_.read_token(command_.c_str());
    const CommandClass word = classify_command(scanner_.token_view());
    const Clearing here{ordinal, number};
    switch (word.kind) {
      case CommandKind::kUnbindAll:
        plan_.unbindall = here;
        break;
      case CommandKind::kUnaliasAll:
        plan_.unaliasall = here;
        break;
      case CommandKind::kCvarRestart:
        plan_.cvar_restart = here;
        break;
      case CommandKind::kAlias: {
        const char* position = scanner_.read_token(after);
        const std::string name = lowered(std::string(scanner_.token_view()));
        // An alias line without a text defines nothing.
        if (!name.empty() && read_command_value(scanner_, position).present) {
          plan_.alias_definitions.emplace_back(name, here);
        }
        break;
      }
      case CommandKind::kUnbind:
      case CommandKind::kUnalias: {
        scanner_.read_token(after);
        std::string key(scanner_.token_view());
        if (key.empty()) break;
        if (word.kind == CommandKind::kUnbind) {
          normalise_key(key);
          plan_.unbinds[key].push_back(here);
        } else {
          plan_.unaliases[lowered(key)].push_back(here);
        }
        break;
      }
      default:
        break;
    }
  }
}

void Conversion::settle_plan() {
  // The first definition of each alias that the tidied file still holds:
  // a line after it that starts with the name calls the alias.
  plan_.alias_names.clear();
  for (const auto& [name, definition] : plan_.alias_definitions) {
    const Clearing clearing = clearing_after(definition.ordinal, plan_.unaliasall, plan_.unaliases, name);
    if (clearing.ordinal == 0) plan_.alias_names.emplace(name, definition.ordinal);  // keeps the first
  }
}

void Conversion::note(LinePlace place, NoteKind kind, uint32_t by_line, bool in_line_order) {
  // Past the line of the first kMaxListedNoteLines noted lines in reading
  // order, a note can only be counted: a file of millions of junk lines
  // keeps one bit each, not a record.
  if (note_cap_line_ != 0 && place.number > note_cap_line_) {
    mark_unlisted(place.number);
    return;
  }
  note_records_.push_back(NoteRecord{place.number, place.offset, by_line, kind});
  if (in_line_order && place.number != last_noted_line_) {
    last_noted_line_ = place.number;
    if (++noted_lines_read_ == kMaxListedNoteLines) note_cap_line_ = place.number;
  }
}

void Conversion::mark_unlisted(uint32_t line) {
  // Grown by doubling: lines come in about their order, one at a time.
  if (unlisted_lines_.size() <= line) {
    unlisted_lines_.resize(std::max(line + std::size_t{1}, 2 * unlisted_lines_.size()));
  }
  unlisted_lines_[line] = true;
}

Conversion::Clearing Conversion::first_clearing_after(uint64_t ordinal, const Clearing& all,
                                                      const std::vector<Clearing>* by_key) const {
  Clearing first;
  if (all.ordinal > ordinal) first = all;
  if (by_key != nullptr) {
    const auto later = std::upper_bound(
        by_key->begin(), by_key->end(), ordinal,
        [](uint64_t o, const Clearing& c) { return o < c.ordinal; });
    if (later != by_key->end() && (first.ordinal == 0 || later->ordinal < first.ordinal)) first = *later;
  }
  return first;
}

Conversion::Clearing Conversion::clearing_after(
    uint64_t ordinal, const Clearing& all,
    const std::unordered_map<std::string, std::vector<Clearing>>& by_key, const std::string& key) const {
  const auto found = by_key.find(key);
  return first_clearing_after(ordinal, all, found == by_key.end() ? nullptr : &found->second);
}

Conversion::Landing Conversion::kept_setting(const EntryList* list, std::string&& key, uint64_t ordinal) {
  // Only settings kept in the sections count: one that is cleared ran
  // before the commands after it to no lasting effect, and one kept as
  // written stands among the commands.
  settings_seen_ = true;
  last_setting_ordinal_ = ordinal;
  Landing landing;
  landing.list = list;
  landing.key = std::move(key);
  return landing;
}

Conversion::Landing Conversion::add_item(CommandItem::Group group, std::string text, LinePlace place,
                                         bool leading) {
  ItemList& list = leading ? leading_ : last_;
  CommandItem item;
  item.group = group;
  item.text = std::move(text);
  item.line = place.number;
  item.offset = place.offset;
  item.ordinal = ordinal_;
  list.push_back(std::move(item));
  Landing landing;
  landing.item = ItemRef{&list, list.size() - 1};
  return landing;
}

void Conversion::orphan(std::vector<std::string>&& lines, uint32_t line) {
  for (std::string& text : lines) orphans_.emplace_back(line, std::move(text));
  lines.clear();
}

void Conversion::drop_item(ItemRef ref, uint32_t by_line) {
  CommandItem& item = (*ref.list)[ref.index];
  if (item.dropped) return;
  item.dropped = true;
  note(LinePlace{item.line, item.offset}, NoteKind::kReplaced, by_line, false);
  std::vector<std::string> lines = std::move(item.comments.above);
  if (!item.comments.trailing.empty()) lines.push_back(std::move(item.comments.trailing));
  orphan(std::move(lines), item.line);
}

void Conversion::supersede(std::unordered_map<std::string, std::vector<ItemRef>>& pending,
                           const std::string& key, uint32_t by_line) {
  const auto found = pending.find(key);
  if (found == pending.end()) return;
  for (ItemRef ref : found->second) drop_item(ref, by_line);
  pending.erase(found);
}

Conversion::Landing Conversion::dispatch(std::string_view command, LinePlace place, bool& dropped,
                                         bool& words_ignored) {
  const uint64_t ordinal = ++ordinal_;
  const uint64_t origin = make_origin(place.number, place.offset);
  command_.assign(command);
  const char* text = command_.c_str();
  const char* rest = scanner_.read_token(text);
  CommandClass kind = classify_command(scanner_.token_view());
  if (kind.kind == CommandKind::kVariable && !plan_.alias_names.empty()) {
    // A call of an alias defined above it (a line that the tidied file
    // keeps, so that the call reads the same there).
    const auto defined = plan_.alias_names.find(lowered(std::string(scanner_.token_view())));
    if (defined != plan_.alias_names.end() && defined->second < ordinal) kind.kind = CommandKind::kOther;
  }
  const bool leading = !settings_seen_;
  auto pass_through = [&]() {
    return add_item(CommandItem::Group::kCommand, std::string(command), place, leading);
  };
  Landing none;
  // Clearing commands take no words: their quotes change nothing.
  const bool reads_words = kind.kind != CommandKind::kOther && kind.kind != CommandKind::kUnbindAll &&
                           kind.kind != CommandKind::kUnaliasAll && kind.kind != CommandKind::kCvarRestart;
  if (reads_words && opens_a_quote_inside_a_word(command)) {
    return pass_through_setting(kind.kind, rest, text, place);
  }

  switch (kind.kind) {
    case CommandKind::kBind: {
      const char* position = scanner_.read_token(rest);
      std::string key(scanner_.token_view());
      if (key.empty()) break;
      normalise_key(key);
      const CommandValue value = read_command_value(scanner_, position);
      if (!value.present) break;  // only shows the key's bind in the game
      const Clearing clearing = clearing_after(ordinal, plan_.unbindall, plan_.unbinds, key);
      if (clearing.ordinal != 0) {
        note(place, NoteKind::kCleared, clearing.line);
        return none;
      }
      supersede(pending_unbinds_, key, place.number);
      if (key.find('"') != std::string::npos || value.text.find('"') != std::string::npos) {
        return pass_through();
      }
      Collected collected = binds_.store(key, value.text, origin);
      return kept_setting(collected.list, std::move(collected.key), ordinal);
    }

    case CommandKind::kSet:
    case CommandKind::kVariable: {
      const char* body = kind.kind == CommandKind::kSet ? rest : text;
      const SetWord set_word = kind.kind == CommandKind::kSet ? kind.set_word : SetWord::kBare;
      if (plan_.cvar_restart.ordinal > ordinal) {
        // Read it anyway, to tell a variable from a line that sets nothing.
        VariableGroups probe(settings_.prefixes, null_log_);
        if (!probe.add(scanner_, body, origin, set_word).stored) break;
        note(place, NoteKind::kCleared, plan_.cvar_restart.line);
        return none;
      }
      Collected collected = variables_.add(scanner_, body, origin, set_word);
      if (collected.unwritable) return pass_through();
      if (!collected.stored) break;
      if (!pending_variables_.empty()) supersede(pending_variables_, lowered(collected.key), place.number);
      return kept_setting(collected.list, std::move(collected.key), ordinal);
    }

    case CommandKind::kAlias: {
      const char* position = scanner_.read_token(rest);
      const std::string name(scanner_.token_view());
      if (name.empty()) break;
      const CommandValue value = read_command_value(scanner_, position);
      if (!value.present) break;
      const std::string key = lowered(name);
      const Clearing clearing = clearing_after(ordinal, plan_.unaliasall, plan_.unaliases, key);
      if (clearing.ordinal != 0) {
        note(place, NoteKind::kCleared, clearing.line);
        return none;
      }
      supersede(pending_unaliases_, key, place.number);
      if (name.find('"') != std::string::npos || value.text.find('"') != std::string::npos) {
        return pass_through();
      }
      // One alias whatever the case of its name, as the games run it: the
      // first spelling stays, the last text wins.
      const std::string& spelling = alias_spellings_.emplace(key, name).first->second;
      alias_list_.add_or_replace(spelling.c_str(), value.text.c_str(), origin);
      alias_seen_ = true;
      return kept_setting(&alias_list_, std::string(spelling), ordinal);
    }

    case CommandKind::kExec: {
      const char* position = scanner_.read_token(rest);
      const std::string name(scanner_.token_view());
      if (name.empty()) break;
      words_ignored = words_ignored || scanner_.read_token(position) != nullptr;
      exec_list_.add_or_replace(name.c_str(), "0");
      return add_item(CommandItem::Group::kExec, name, place, leading);
    }

    case CommandKind::kUnbindAll:
      // Only the last one counts: everything bound before it is cleared.
      if (plan_.unbindall.ordinal != ordinal) {
        note(place, NoteKind::kReplaced, plan_.unbindall.line);
        return none;
      }
      if (settings_.no_unbindall != 0) break;
      return add_clearing(CommandItem::Group::kResetBinds, "unbindall", place, leading);

    case CommandKind::kUnaliasAll:
    case CommandKind::kCvarRestart: {
      const Clearing& last =
          kind.kind == CommandKind::kUnaliasAll ? plan_.unaliasall : plan_.cvar_restart;
      if (last.ordinal != ordinal) {
        note(place, NoteKind::kReplaced, last.line);
        return none;
      }
      return add_clearing(CommandItem::Group::kCommand, std::string(command), place, leading);
    }

    case CommandKind::kUnbind:
    case CommandKind::kUnalias: {
      const char* position = scanner_.read_token(rest);
      std::string key(scanner_.token_view());
      if (key.empty()) break;
      words_ignored = words_ignored || scanner_.read_token(position) != nullptr;
      const bool unbind = kind.kind == CommandKind::kUnbind;
      if (unbind) {
        normalise_key(key);
      } else {
        key = lowered(key);
      }
      const Clearing& all = unbind ? plan_.unbindall : plan_.unaliasall;
      if (all.ordinal > ordinal) {
        note(place, NoteKind::kCleared, all.line);
        return none;
      }
      Landing landing = pass_through();
      (unbind ? pending_unbinds_ : pending_unaliases_)[key].push_back(landing.item);
      return landing;
    }

    case CommandKind::kOther:
      return pass_through();
  }
  dropped = true;
  return none;
}

// A setting kept as written (see opens_a_quote_inside_a_word). What clears
// it still does, and a later line for the same name still wins: it waits,
// like an unbind, for such a line to drop it.
Conversion::Landing Conversion::pass_through_setting(CommandKind kind, const char* rest, const char* text,
                                                     LinePlace place) {
  const uint64_t ordinal = ordinal_;
  const bool leading = !settings_seen_;
  const char* name_from = kind == CommandKind::kVariable ? text : rest;
  scanner_.read_token(name_from);
  std::string name(scanner_.token_view());
  // The name as the Quake 3 family reads it: up to the quote.
  name = name.substr(0, name.find('"'));
  const bool known_name = !name.empty();
  std::unordered_map<std::string, std::vector<ItemRef>>* pending = nullptr;
  Clearing clearing;
  if (known_name && kind == CommandKind::kBind) {
    normalise_key(name);
    clearing = clearing_after(ordinal, plan_.unbindall, plan_.unbinds, name);
    pending = &pending_unbinds_;
  } else if (known_name && (kind == CommandKind::kSet || kind == CommandKind::kVariable)) {
    name = lowered(name);
    clearing = first_clearing_after(ordinal, plan_.cvar_restart, nullptr);
    pending = &pending_variables_;
  } else if (known_name && kind == CommandKind::kAlias) {
    name = lowered(name);
    clearing = clearing_after(ordinal, plan_.unaliasall, plan_.unaliases, name);
    pending = &pending_unaliases_;
  } else if (known_name && (kind == CommandKind::kUnbind || kind == CommandKind::kUnalias)) {
    // As any unbind or unalias: a later bind or alias of the name drops it,
    // so that it cannot run after the settings and undo that one.
    const bool unbind = kind == CommandKind::kUnbind;
    if (unbind) {
      normalise_key(name);
    } else {
      name = lowered(name);
    }
    clearing = first_clearing_after(ordinal, unbind ? plan_.unbindall : plan_.unaliasall, nullptr);
    pending = unbind ? &pending_unbinds_ : &pending_unaliases_;
  }
  if (clearing.ordinal != 0) {
    note(place, NoteKind::kCleared, clearing.line);
    return Landing();
  }
  const bool clears = kind == CommandKind::kUnbind || kind == CommandKind::kUnalias;
  if (pending != nullptr && !clears) supersede(*pending, name, place.number);
  Landing landing = add_item(CommandItem::Group::kCommand, command_, place, leading);
  if (pending != nullptr) (*pending)[name].push_back(landing.item);
  return landing;
}

Conversion::Landing Conversion::add_clearing(CommandItem::Group group, std::string text,
                                             LinePlace place, bool leading) {
  if (leading) return add_item(group, std::move(text), place, true);
  // After the first setting it still has to run before every setting that
  // follows it (what came before it is left out): at the end of the start
  // block, after the commands that ran before it.
  CommandItem item;
  item.group = group;
  item.text = std::move(text);
  item.line = place.number;
  item.offset = place.offset;
  item.ordinal = ordinal_;
  clears_.push_back(std::move(item));
  Landing landing;
  landing.item = ItemRef{&clears_, clears_.size() - 1};
  return landing;
}

void Conversion::keep_comments(const Landing& landing, std::string_view end_comment,
                               LinePlace place) {
  if (pending_comments_.empty() && end_comment.empty()) return;
  Comments comments;
  comments.above = std::move(pending_comments_);
  pending_comments_.clear();
  comments.trailing = std::string(end_comment);
  if (comments.empty()) return;
  if (landing.list != nullptr) {
    comments_.add(landing.list, landing.key, std::move(comments));
  } else if (landing.item.list != nullptr) {
    (*landing.item.list)[landing.item.index].comments.add(std::move(comments));
  } else {
    // Nothing of the line is kept: its comments still are, on their own.
    if (!comments.trailing.empty()) comments.above.push_back(std::move(comments.trailing));
    orphan(std::move(comments.above), place.number);
  }
}

void Conversion::flush_pending_comments() {
  if (pending_comments_.empty()) return;
  if (!command_seen_) {
    for (std::string& line : pending_comments_) top_comments_.push_back(std::move(line));
    pending_comments_.clear();
  } else {
    orphan(std::move(pending_comments_), pending_line_);
  }
}

void Conversion::comment_line(std::string_view comment, LinePlace place) {
  if (settings_.keep_comments == 0) {
    ++comment_lines_left_out_;
    return;
  }
  if (holds_command_semicolon(comment)) note(place, NoteKind::kCommentSemicolon);
  if (orphan_block_) {
    orphans_.emplace_back(place.number, std::string(comment));
    return;
  }
  if (pending_comments_.empty()) pending_line_ = place.number;
  pending_comments_.emplace_back(comment);
}

void Conversion::read_line(std::string_view line, LinePlace place, uint32_t sequence) {
  ordinal_ = line_ordinal_base(sequence);
  std::string_view rest;
  if (block_comment_line(line, closed_later(line), in_block_comment_, rest)) {
    if (rest.empty()) {
      // A /* */ comment standing on its own lines is kept as written.
      comment_line(trim_ascii_blanks(line), place);
      after_blank_ = false;
      return;
    }
    // Shares its line with a command: it cannot go with it.
    if (settings_.keep_comments != 0) {
      note(place, NoteKind::kCommentLeftOut);
    } else {
      ++comment_lines_left_out_;
    }
    line = rest;
  }

  if (trim_ascii_blanks(line).empty()) {
    flush_pending_comments();
    orphan_block_ = false;
    after_blank_ = true;
    return;
  }
  const OwnLine own = own_line_kind(line, after_blank_);
  if (own != OwnLine::kNone) {
    // Layout of a config Ordwell wrote: a separator, not a comment.
    flush_pending_comments();
    if (own == OwnLine::kStartBanner) expect_intro_ = true;
    orphan_block_ = own == OwnLine::kCommentsTitle;
    after_blank_ = own != OwnLine::kCommentsTitle && own != OwnLine::kGroupTitle;
    return;
  }

  cut_line(line, cut_);
  if (cut_.commands.empty() && cut_.comment.empty()) {
    // Only ";" between blanks: no command, no comment, a blank line.
    flush_pending_comments();
    orphan_block_ = false;
    after_blank_ = true;
    return;
  }
  if (cut_.commands.empty()) {
    const bool intro = expect_intro_ && is_indented_comment(line);
    expect_intro_ = false;
    after_blank_ = false;
    if (!intro) comment_line(cut_.comment, place);
    return;
  }
  expect_intro_ = false;
  orphan_block_ = false;
  after_blank_ = false;

  // Comments directly above a command travel with it, also above the
  // first one; those set apart by a blank line stay at the top.
  command_seen_ = true;

  Landing first;
  bool dropped = false;
  bool words_ignored = false;
  for (std::string_view command : cut_.commands) {
    Landing landing = dispatch(command, place, dropped, words_ignored);
    if (!first.landed() && landing.landed()) first = std::move(landing);
  }
  if (dropped) note(place, NoteKind::kDropped);
  if (words_ignored) note(place, NoteKind::kWordsIgnored);

  if (settings_.keep_comments == 0) {
    if (!cut_.comment.empty()) ++comment_lines_left_out_;
    pending_comments_.clear();
    return;
  }
  if (holds_command_semicolon(cut_.comment)) note(place, NoteKind::kCommentSemicolon);
  keep_comments(first, cut_.comment, place);
}

void Conversion::dispatch_line(const char* line, uint32_t number, uint32_t offset) {
  const std::string_view text(line);
  const uint32_t sequence = ++line_sequence_;
  plan_line(text, number, sequence);
  settle_plan();
  read_line(text, LinePlace{number, offset}, sequence);
}

bool Conversion::closed_later(std::string_view line) const {
  if (last_block_close_ == std::string_view::npos || text_.empty()) return false;
  // line lies within text_ while read runs.
  const std::size_t start = static_cast<std::size_t>(line.data() - text_.data());
  return start < last_block_close_;
}

void Conversion::read(std::string_view bytes) {
  if (decode_marked_text(bytes, decoded_)) bytes = decoded_;
  text_ = bytes;
  last_block_close_ = last_block_close(bytes);
  // First what clears what: a bind is left out when a later unbindall or
  // unbind undoes it, which only the rest of the file tells.
  // Only lines with a word the plan reads are cut for it.
  std::size_t next_word = next_plan_word(bytes, 0);
  for_each_line(bytes, [&](std::string_view line, LinePlace place) {
    if (next_word < place.offset) next_word = next_plan_word(bytes, place.offset);
    if (next_word < place.offset + line.size()) plan_line(line, place.number, place.number);
  });
  settle_plan();
  uint32_t last_line = 0;
  for_each_line(bytes, [&](std::string_view line, LinePlace place) {
    read_line(line, place, place.number);
    last_line = place.number;
  });
  line_sequence_ = last_line;
  finish();
  text_ = std::string_view();
  std::string().swap(decoded_);
}

std::string Conversion::line_text(uint32_t offset) const {
  if (offset > text_.size()) return std::string();
  // The line end is looked for in windows that double, so a short line
  // costs two short memchr calls and a long one no more than its length.
  std::size_t end = offset;
  for (std::size_t window = kLineEndWindow; end < text_.size(); window *= 2) {
    const std::size_t length = std::min(window, text_.size() - end);
    const char* part = text_.data() + end;
    const auto* cr = static_cast<const char*>(std::memchr(part, '\r', length));
    const auto* lf = static_cast<const char*>(std::memchr(part, '\n', length));
    if (cr == nullptr && lf == nullptr) {
      end += length;
      continue;
    }
    const char* first = cr == nullptr ? lf : lf == nullptr ? cr : std::min(cr, lf);
    end += static_cast<std::size_t>(first - part);
    break;
  }
  return std::string(text_.substr(offset, end - offset));
}

void Conversion::finish() {
  // Whatever comments are still waiting stand above nothing.
  flush_pending_comments();
  std::stable_sort(orphans_.begin(), orphans_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  // A command that now runs after settings it used to run before.
  for (const CommandItem& item : last_) {
    if (!item.dropped && item.ordinal < last_setting_ordinal_) {
      note(LinePlace{item.line, item.offset}, NoteKind::kMoved, 0, false);
    }
  }
  auto add_replaced = [this](uint64_t earlier, uint64_t winner) {
    note(LinePlace{origin_line(earlier), origin_offset(earlier)}, NoteKind::kReplaced,
         origin_line(winner), false);
  };
  alias_list_.for_each_replaced(add_replaced);
  binds_.for_each_replaced(add_replaced);
  variables_.for_each_replaced(add_replaced);

  // Only the first kMaxListedNoteLines noted lines are listed: the records
  // of later lines are counted here, so that only the listed ones are sorted.
  if (note_records_.size() > kMaxListedNoteLines) {
    uint32_t last_line = 0;
    for (const NoteRecord& record : note_records_) last_line = std::max(last_line, record.line);
    std::vector<bool> noted(std::size_t{last_line} + 1, false);
    for (const NoteRecord& record : note_records_) noted[record.line] = true;
    uint32_t last_listed = last_line;
    std::size_t seen = 0;
    for (std::size_t line = 0; line <= last_line; ++line) {
      if (noted[line] && ++seen == kMaxListedNoteLines) {
        last_listed = static_cast<uint32_t>(line);
        break;
      }
    }
    // Kept in their order: the sort below is stable.
    std::size_t kept = 0;
    for (const NoteRecord& record : note_records_) {
      if (record.line > last_listed) {
        mark_unlisted(record.line);
      } else {
        note_records_[kept++] = record;
      }
    }
    note_records_.resize(kept);
  }
  std::stable_sort(note_records_.begin(), note_records_.end(),
                   [](const NoteRecord& a, const NoteRecord& b) {
                     if (a.line != b.line) return a.line < b.line;
                     return static_cast<int>(a.kind) < static_cast<int>(b.kind);
                   });
  // Room for every note below at once: grown one by one, a long list would
  // be copied over and over.
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < note_records_.size(); ++i) {
    if (i == 0 || note_records_[i].line != note_records_[i - 1].line ||
        note_records_[i].kind != note_records_[i - 1].kind) {
      ++distinct;
    }
  }
  notes_.reserve(notes_.size() + distinct);
  // One note of a kind per line, the first kMaxListedNoteLines lines in
  // full, the rest counted.
  std::size_t lines = 0;
  const NoteRecord* previous = nullptr;
  for (const NoteRecord& record : note_records_) {
    if (previous != nullptr && previous->line == record.line && previous->kind == record.kind) continue;
    const bool new_line = previous == nullptr || previous->line != record.line;
    previous = &record;
    if (new_line) ++lines;
    if (lines > kMaxListedNoteLines) {
      mark_unlisted(record.line);
      continue;
    }
    Note note;
    note.line = record.line;
    note.kind = record.kind;
    note.text = line_text(record.offset);
    note.by_line = record.by_line;
    notes_.push_back(std::move(note));
  }
  std::vector<NoteRecord>().swap(note_records_);
  unlisted_note_lines_ = static_cast<std::size_t>(std::count(unlisted_lines_.begin(), unlisted_lines_.end(), true));
  std::vector<bool>().swap(unlisted_lines_);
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
