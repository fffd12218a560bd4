// The console commands that Quake-family engines register (Quake 1 and 2,
// QuakeWorld, Quake 3 and its ports, Enemy Territory, Jedi Academy,
// Half-Life's Xash3D, DarkPlaces, Warsow): one list per engine, and their
// union. A config line that starts with one of them is a command the game
// runs, not a variable to set. The lists are generated from the engines'
// command names (console_command_names.cc, by scripts/console_commands.py).
#pragma once

#include <cstddef>
#include <string_view>

namespace ordwell {

// One engine's command names: lower case, in byte order, complete (bind,
// the set family, exec and alias included).
struct GameCommands {
  const char* list;  // the data file it came from: "ioq3", "q1", ...
  const char* const* names;
  std::size_t count;
  // True when word, compared without ASCII case, is one of the names.
  bool has(std::string_view word) const;
};

// Per engine, as the data folder names them.
extern const GameCommands kQuake1Commands;      // q1
extern const GameCommands kEzQuakeCommands;     // ezquake
extern const GameCommands kQuake2Commands;      // q2
extern const GameCommands kYamagiCommands;      // yq2
extern const GameCommands kQuake3Commands;      // q3
extern const GameCommands kIoquake3Commands;    // ioq3
extern const GameCommands kRtcwCommands;        // rtcw
extern const GameCommands kEtCommands;          // et
extern const GameCommands kEtLegacyCommands;    // etl
extern const GameCommands kOpenJkCommands;      // ojk
extern const GameCommands kXashCommands;        // xash
extern const GameCommands kDarkPlacesCommands;  // dp
extern const GameCommands kWarsowCommands;      // wsw

// The union of every engine's names, lower case in byte order; bind, the
// set family, exec, alias and unbindall are left out (the conversion reads
// those itself).
extern const char* const kConsoleCommandNames[];
extern const std::size_t kConsoleCommandCount;

// True when word, compared without ASCII case, is one of the union's names.
bool is_console_command(std::string_view word);

}  // namespace ordwell
