// The cvar tables of the games a config may be for. Apart from
// game_profile.h, so that code reading configs with the engine's own words
// can take the tables without the profiles' types.
#pragma once

#include <cstdint>
#include <vector>

#include "games/cvar_table.h"

namespace ordwell {

// The tables of games (a GameSet of games/game_profile.h), each once, in
// game order. None when one of the games has no table (Quake Live and
// Call of Duty: no public source): what that game does is not known, so
// nothing can be said for a config that may be for it.
std::vector<const CvarTable*> cvar_tables_for(uint32_t games);

}  // namespace ordwell
