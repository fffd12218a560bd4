/*
 * Turns game and family keys into bit sets and answers per-game questions by visiting each profile
 * in a set through for_each_game, setting that game's bit wherever its profile gives the asked
 * answer.
 */
#include "engine/game_rules.h"

#include "games/game_profile.h"

namespace ordwell {

GameSet every_game() { return kAllGames; }

GameSet games_named(std::string_view key) {
  // A profile key is tried before a family key, so a key matching both gives only that profile's
  // single bit.
  if (const GameProfile* profile = find_profile(key)) return game_bit(profile->id);
  if (const GameFamily* family = find_family(key)) return family->members;
  return 0;
}

GameSet games_refusing(GameSet games, CountedCommand command, std::size_t words) {
  GameSet refusing = 0;
  for_each_game(games, [&](const GameProfile& profile) {
    // Any command that is neither bind nor unbind falls through to the exec word count.
    const WordCount& count = command == CountedCommand::kBind     ? profile.bind_words
                             : command == CountedCommand::kUnbind ? profile.unbind_words
                                                                  : profile.exec_words;
    if (!count.accepts(words)) refusing |= game_bit(profile.id);
  });
  return refusing;
}

GameSet games_without_seta(GameSet games) {
  GameSet without = 0;
  for_each_game(games, [&](const GameProfile& profile) {
    // A game counts as without seta when its profile returns no set word for "seta".
    if (profile.set_word("seta") == nullptr) without |= game_bit(profile.id);
  });
  return without;
}

std::string game_names(GameSet games) {
  std::string names;
  for_each_game(games, [&](const GameProfile& profile) {
    if (!names.empty()) names += ", ";
    names += profile.name;
  });
  return names;
}

}  // namespace ordwell
