// Game checks: what the chosen game will do with each line that sets a
// cvar, from the game's own table of the cvars it registers. A pass of its
// own over the config's text; the tidied config does not depend on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/cvar_table.h"

namespace ordwell {

enum class GameCheckKind {
  kTypo,          // not registered, one edit from a name that is
  kOldName,       // an old name that reaches another cvar
  kCheat,         // reset on a server without cheats
  kReadOnly,      // the game refuses to set it
  kInit,          // only the command line at start sets it
  kNeedsRestart,  // latched: the value takes effect after a restart (once per file)
};

// "typo?", "old name", "cheat", "read-only", "init", "needs restart".
const char* game_check_kind_name(GameCheckKind kind);
// True for the kinds that mean the line does not do what it says in the
// game (typo?, cheat, read-only, init); the others are information.
bool game_check_is_problem(GameCheckKind kind);

struct GameCheck {
  uint32_t line = 0;  // 1 for the first line
  GameCheckKind kind = GameCheckKind::kTypo;
  std::string text;  // the line as it stands, without its line end
  std::string name;  // the cvar's name as the line writes it (needs restart: the first)
  // typo?: the registered name it is near; old name: the cvar it reaches;
  // needs restart: the latched names the file sets, ", "-separated.
  std::string detail;
};

struct GameCheckResult {
  std::vector<GameCheck> checks;  // in line order, the first kMaxListedGameChecks
  std::size_t unlisted_checks = 0;
  std::size_t variable_lines = 0;  // lines that set a cvar
  std::size_t default_lines = 0;   // ... to the game's own default
  // Names neither registered nor near a registered one nor the file's own
  // script variables: mostly mods' cvars, which no table covers.
  std::size_t unknown_lines = 0;
  // With list_unknown: each such line and name, in line order.
  std::vector<std::pair<uint32_t, std::string>> unknown_names;
};

struct GameCheckOptions {
  bool list_unknown = false;  // keep the unknown names, not only count them
};

// As many checks as a run lists; a junk file of millions of lines is
// counted beyond them.
constexpr std::size_t kMaxListedGameChecks = 10000;

// Checks config text (UTF-8, as the conversion reads it) against table.
GameCheckResult check_game(std::string_view text, const CvarTable& table,
                           const GameCheckOptions& options = GameCheckOptions());

// The same for a config that may be for any of games (a family): only
// what holds in every one of them, so no check is wrong for the game it is
// really for.
// tables: those of the candidates (games/game_cvars.h); none gives no check.
GameCheckResult check_games(std::string_view text, const std::vector<const CvarTable*>& tables,
                            const GameCheckOptions& options = GameCheckOptions());

// "LINE: kind: text", with " (NAME?)" after a typo?, " (now NAME)" after an
// old name and " (NAMES)" after needs restart.
std::string describe_game_check(const GameCheck& check);

// The information lines of a result: "N lines set the game's default
// value", "N names unknown to GAME (its mods' cvars are not covered)";
// none for a zero count.
std::vector<std::string> game_check_summary(const GameCheckResult& result, std::string_view game);

}  // namespace ordwell
