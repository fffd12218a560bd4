#include "games/game_cvars.h"

#include <algorithm>
#include <type_traits>

#include "games/game_profile.h"

namespace ordwell {
namespace {

static_assert(std::is_same_v<GameSet, uint32_t>, "game_cvars.h takes a GameSet as uint32_t");

// The table of a profile's game; nullptr for a game without public source.
const CvarTable* table_for(GameId game) {
  switch (game) {
    case GameId::kQuake1:
      return CvarTable::find("q1");
    case GameId::kQuakeWorld:
      return CvarTable::find("ezquake");
    case GameId::kQuake2:
      return CvarTable::find("q2");
    case GameId::kYamagi:
      return CvarTable::find("yq2");
    case GameId::kQuake3:
      return CvarTable::find("q3");
    case GameId::kIoquake3:
      // With its baseq3 modules; OpenArena's and Urban Terror's own game
      // code is not covered.
      return CvarTable::find("ioq3");
    case GameId::kRtcw:
      return CvarTable::find("rtcw");
    case GameId::kEt:
      return CvarTable::find("et");
    case GameId::kEtLegacy:
      return CvarTable::find("etl");
    case GameId::kJediAcademy:
      return CvarTable::find("ojk");
    case GameId::kHalfLife:
      // One profile for Half-Life and Counter-Strike: both games' code.
      return CvarTable::find("goldsrc");
    case GameId::kDarkPlaces:
      return CvarTable::find("xon");
    case GameId::kWarsow:
      return CvarTable::find("wsw");
    case GameId::kQuakeLive:
    case GameId::kCallOfDuty:
      break;
  }
  return nullptr;
}

}  // namespace

std::vector<const CvarTable*> cvar_tables_for(uint32_t games) {
  std::vector<const CvarTable*> tables;
  bool all_known = true;
  for_each_game(games, [&](const GameProfile& profile) {
    const CvarTable* table = table_for(profile.id);
    if (table == nullptr) {
      all_known = false;
    } else if (std::find(tables.begin(), tables.end(), table) == tables.end()) {
      tables.push_back(table);
    }
  });
  if (!all_known) tables.clear();
  return tables;
}

}  // namespace ordwell
