// The console commands that Quake-family engines register (Quake 1 and 2,
// QuakeWorld, Quake 3 and its ports, Enemy Territory, Jedi Academy,
// Half-Life's Xash3D, DarkPlaces, Warsow). A config line that starts with one
// of them is a command the game runs, not a variable to set.
#pragma once

#include <cstddef>
#include <string_view>

namespace ordwell {

// Lower-case names in byte order; bind, the set family, exec, alias and
// unbindall are left out (the conversion reads those itself).
extern const char* const kConsoleCommandNames[];
extern const std::size_t kConsoleCommandCount;

// True when word, compared without ASCII case, is one of those names.
bool is_console_command(std::string_view word);

}  // namespace ordwell
