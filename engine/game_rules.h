// The questions the reading and writing code asks of the games a config may
// be for, answered from the profile table (games/game_profile.h) over a set
// of candidate games: where they agree the answer is theirs, where they
// differ the caller keeps the line as written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ordwell {

// A set of games, one bit per GameId (as games/game_profile.h spells it;
// that header is not included here, its SetWord is not the engine's).
using GameSet = uint32_t;
// No game was chosen: the rules in which the games differ are not applied.
constexpr GameSet kNoGameChosen = 0;
// Every game in the table: what a config of unknown game may be for.
GameSet every_game();
// The games a profile's or a family's key names ("q1", "q3-family", any
// case); 0 for an unknown key.
GameSet games_named(std::string_view key);

// Commands whose word count the consoles check before they do anything.
enum class CountedCommand { kBind, kUnbind, kExec };

// The games of games that refuse command with words words (its own word
// included): for them the line does nothing.
GameSet games_refusing(GameSet games, CountedCommand command, std::size_t words);
// The games of games that have no seta.
GameSet games_without_seta(GameSet games);
// "Quake 1, Quake 2 (id 3.20)": the games' names in table order.
std::string game_names(GameSet games);

}  // namespace ordwell
