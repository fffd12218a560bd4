/*
 * Builds the first pass over a config. plan_line numbers each command from its line's sequence,
 * cuts the line into commands and records each unbindall, unaliasall, cvar_restart, unbind,
 * unalias and alias definition with its ordinal and line. Per-key clearings are appended in rising
 * ordinal order, which the binary search of first_clearing_after needs. settle must run after the
 * last plan_line and before calls_alias, whose names it fills.
 */
#include "engine/read_plan.h"

#include <algorithm>

#include "engine/binds.h"
#include "engine/block_comment.h"
#include "engine/command_word.h"
#include "engine/game_rules.h"

namespace ordwell {

// upper_bound finds the first per-key clearing whose ordinal is above ordinal. Example: ordinal 5,
// all at 9 and by_key {3, 7}: 7 is found and beats 9. With all at 4, first stays empty and 7 is
// returned.
Clearing first_clearing_after(uint64_t ordinal, const Clearing& all, const std::vector<Clearing>* by_key) {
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

void ReadPlan::plan_line(std::string_view line, uint32_t number, uint32_t sequence, bool closed_later) {
  // Commands of line sequence 3 get (3 << 32) + 1, + 2 and so on, whatever lines came before.
  ordinal_ = line_ordinal_base(sequence);
  std::string_view rest;
  // Only the text outside a block comment is planned; an empty rest leaves nothing on the line to
  // read.
  if (block_comment_line(line, closed_later, in_block_comment_, rest)) {
    if (rest.empty()) return;
    line = rest;
  }
  cut_line(line, cut_);
  for (std::string_view command : cut_.commands) {
    const uint64_t ordinal = ++ordinal_;
    command_.assign(command);
    const char* after = scanner_.read_token(command_.c_str());
    const CommandClass word = classify_command(scanner_.token_view());
    const Clearing here{ordinal, number};
    switch (word.kind) {
      case CommandKind::kUnbindAll:
        // Each later occurrence overwrites the earlier one, so only the last is kept.
        unbindall_ = here;
        break;
      case CommandKind::kUnaliasAll:
        unaliasall_ = here;
        break;
      case CommandKind::kCvarRestart:
        cvar_restart_ = here;
        break;
      case CommandKind::kAlias: {
        const char* position = scanner_.read_token(after);
        // Names are lower-cased so that lookups ignore the case the line used.
        const std::string name = lowered(std::string(scanner_.token_view()));
        // An alias line without a text defines nothing.
        if (!name.empty() && read_command_value(scanner_, position).present) {
          alias_definitions_.emplace_back(name, here);
        }
        break;
      }
      case CommandKind::kUnbind:
      case CommandKind::kUnalias: {
        // Where a candidate game refuses the line, the bind before it stays
        // in that game; the line is kept as written after the bind, so
        // every candidate still ends as the original left it.
        if (word.kind == CommandKind::kUnbind && games_ != kNoGameChosen &&
            games_refusing(games_, CountedCommand::kUnbind,
                           count_words(scanner_, command_.c_str())) != 0) {
          break;
        }
        scanner_.read_token(after);
        std::string key(scanner_.token_view());
        if (key.empty()) break;
        if (word.kind == CommandKind::kUnbind) {
          // Normalised so that bind_cleared_after, which is given a normalised key, finds it.
          normalise_key(key);
          unbinds_[key].push_back(here);
        } else {
          unaliases_[lowered(key)].push_back(here);
        }
        break;
      }
      default:
        break;
    }
  }
}

void ReadPlan::settle() {
  // The first definition of each alias that the tidied file still holds:
  // a line after it that starts with the name calls the alias.
  alias_names_.clear();
  // Definitions are in ordinal order and emplace keeps an existing name, so the earliest
  // definition with no later unalias or unaliasall wins.
  for (const auto& [name, definition] : alias_definitions_) {
    const Clearing clearing = alias_cleared_after(definition.ordinal, name);
    if (clearing.ordinal == 0) alias_names_.emplace(name, definition.ordinal);  // keeps the first
  }
}

Clearing ReadPlan::cleared_after(uint64_t ordinal, const Clearing& all, const ClearingsByKey& by_key,
                                 const std::string& key) {
  const auto found = by_key.find(key);
  return first_clearing_after(ordinal, all, found == by_key.end() ? nullptr : &found->second);
}

Clearing ReadPlan::bind_cleared_after(uint64_t ordinal, const std::string& key) const {
  return cleared_after(ordinal, unbindall_, unbinds_, key);
}

Clearing ReadPlan::alias_cleared_after(uint64_t ordinal, const std::string& name) const {
  return cleared_after(ordinal, unaliasall_, unaliases_, name);
}

bool ReadPlan::calls_alias(std::string_view word, uint64_t ordinal) const {
  if (alias_names_.empty()) return false;
  const auto defined = alias_names_.find(lowered(std::string(word)));
  // Only a definition above the command counts as called.
  return defined != alias_names_.end() && defined->second < ordinal;
}

}  // namespace ordwell
