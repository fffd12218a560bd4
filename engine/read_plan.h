// The first pass over a config: what clears what. A bind is left out when a
// later unbindall or unbind undoes it, which only the rest of the file
// tells; likewise aliases (unaliasall, unalias) and variables (cvar_restart).
// The plan also knows which aliases the tidied file defines, so that a line
// calling one is not taken for a variable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/game_rules.h"
#include "engine/line_cutter.h"
#include "engine/scanner.h"

namespace ordwell {

// A command that clears what came before it.
struct Clearing {
  uint64_t ordinal = 0;  // 0: none
  uint32_t line = 0;
};

// The ordinal of a line's first command is one above this: commands are
// numbered by line and by their place in it, so both passes number them
// alike even where the first one skips lines.
inline uint64_t line_ordinal_base(uint32_t sequence) { return static_cast<uint64_t>(sequence) << 32; }

// all when it comes after ordinal, else the first of by_key (ordered, may
// be nullptr) that does, whichever is earlier; none when neither does.
Clearing first_clearing_after(uint64_t ordinal, const Clearing& all, const std::vector<Clearing>* by_key);

class ReadPlan {
 public:
  // Reads one line for the plan. sequence: the line's place among all
  // lines read; the ordinals of its commands follow from it. closed_later:
  // a "*/" stands after the line's start (see block_comment_line).
  void plan_line(std::string_view line, uint32_t number, uint32_t sequence, bool closed_later);
  // The games the config may be for, before the first plan_line: an unbind
  // that one of them refuses for its word count clears nothing in it.
  void set_games(GameSet games) { games_ = games; }
  // After the last plan_line: works out which alias definitions stay.
  void settle();

  // The last of each clearing command (ordinal 0 when there is none).
  const Clearing& unbindall() const { return unbindall_; }
  const Clearing& unaliasall() const { return unaliasall_; }
  const Clearing& cvar_restart() const { return cvar_restart_; }
  // What first clears a bind of key (normalised) or an alias (lower-cased
  // name) set by the command numbered ordinal.
  Clearing bind_cleared_after(uint64_t ordinal, const std::string& key) const;
  Clearing alias_cleared_after(uint64_t ordinal, const std::string& name) const;
  // True when word calls an alias that the tidied file defines above the
  // command numbered ordinal.
  bool calls_alias(std::string_view word, uint64_t ordinal) const;

 private:
  using ClearingsByKey = std::unordered_map<std::string, std::vector<Clearing>>;
  static Clearing cleared_after(uint64_t ordinal, const Clearing& all, const ClearingsByKey& by_key,
                                const std::string& key);

  Clearing unbindall_, unaliasall_, cvar_restart_;
  ClearingsByKey unbinds_, unaliases_;
  std::vector<std::pair<std::string, Clearing>> alias_definitions_;  // lower-cased names
  // Name -> ordinal of its first definition that nothing clears.
  std::unordered_map<std::string, uint64_t> alias_names_;

  GameSet games_ = kNoGameChosen;
  uint64_t ordinal_ = 0;  // the last command planned
  bool in_block_comment_ = false;
  Scanner scanner_;
  LineCut cut_;
  std::string command_;  // scratch: one command, NUL-terminated
};

}  // namespace ordwell
