// A model of the games' consoles for tests: what exec'ing a config leaves
// behind in a game (binds, console variables and their flags, aliases, the
// other commands in the order they ran), read by each engine's own rules as
// /shared/notes/game-consoles.md records them. Written from those rules
// alone, never from Ordwell's reading, so that a tidied config can be held
// against its original.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ordwell_test {

enum class Game {
  kQuake1,      // WinQuake / GLQuake
  kQuakeWorld,  // ezQuake
  kQuake2,      // id Quake 2
  kYamagi,      // Yamagi Quake II
  kQuake3,      // id Quake 3 1.32
  kIoquake3,    // ioquake3: OpenArena, Urban Terror
  kRtcw,
  kEt,          // Enemy Territory 2.60
  kEtLegacy,
  kJediAcademy, // OpenJK
  kQuakeLive,   // ioquake3 plus alias / unaliasall
  kCallOfDuty,  // ioquake3-style, upper-case letter keys
  kHalfLife,    // Xash3D's reading
  kDarkPlaces,  // Xonotic
  kWarsow,
};

const char* game_name(Game game);

// Cvar flags the set family gives.
constexpr unsigned kArchive = 1, kUserInfo = 2, kServerInfo = 4;

struct CvarState {
  std::string value;
  unsigned flags = 0;
  bool operator==(const CvarState& o) const { return value == o.value && flags == o.flags; }
};

struct ConsoleState {
  // By the name the game compares (lower case where it ignores case). A
  // bind or alias value is kept as the words it runs, one blank apart; an
  // unbound key or removed alias maps to kRemoved.
  std::map<std::string, std::string> binds;
  std::map<std::string, CvarState> cvars;
  std::map<std::string, std::string> aliases;
  // Every other command that ran, as its words one blank apart.
  std::vector<std::string> commands;
  bool binds_wiped = false;    // unbindall ran
  bool aliases_wiped = false;  // unaliasall ran
  bool cvars_restarted = false;
  bool ran = true;  // false: the file was larger than the command buffer

  bool operator==(const ConsoleState& o) const;
  // A readable list of what differs from o ("" when equal).
  std::string difference(const ConsoleState& o) const;
};

constexpr const char kRemoved[] = "<removed>";

// The console commands an engine registers: the set of lower-case names.
// Filled by the caller (tests read them from the shared data folder).
using CommandNames = std::set<std::string>;

// commands: the engine's command names (bind, set family, exec, alias and
// the like are known to the model itself). ignore_buffer: run the file
// even when the engine would not for its size.
ConsoleState exec_config(std::string_view config, Game game, const CommandNames& commands,
                         bool ignore_buffer = false);

// The command-name file of an engine in the shared data folder
// ("ioq3", "q1", ...), for games without a public source the nearest one.
const char* command_list_name(Game game);
// Reads dir/NAME.txt; empty when missing.
CommandNames read_command_names(const std::string& dir, Game game);

}  // namespace ordwell_test
