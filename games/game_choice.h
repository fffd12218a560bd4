// Which game a config is for: the `game` setting (the options file's key,
// --game on the command line) names a profile or a family, or is "auto":
// then the input's file name and content decide, and may settle on a family
// of games rather than one.
#pragma once

#include <string>
#include <string_view>

#include "games/game_profile.h"

namespace ordwell {

// The setting's default: decide from the file.
constexpr char kAutoGame[] = "auto";

struct GameChoice {
  GameSet games = kAllGames;   // the candidates; one bit: that game
  std::string name = "any game";  // the profile's or the family's name
  std::string reason;          // why, for the log ("file name q3config.cfg")
  bool automatic = true;       // decided by "auto" rather than named

  bool single() const { return games != 0 && (games & (games - 1)) == 0; }
  // The one game; only when single().
  const GameProfile& profile() const;
  bool may_be(GameId id) const { return (games & game_bit(id)) != 0; }
};

// True when setting is "auto", a profile's key or a family's key (any case).
bool is_game_setting(std::string_view setting);
// The valid settings, comma separated, for a usage error.
std::string game_setting_names();
// One line a name with what it stands for, for --game help.
std::string game_setting_help();

// The choice for setting (assumed valid; anything else is "auto") and the
// input: its file name (a path is fine; "" when there is none) and content.
GameChoice choose_game(std::string_view setting, std::string_view file_name, std::string_view content);
// What "auto" decides.
GameChoice detect_game(std::string_view file_name, std::string_view content);

// The log's line, with its line end: "Game: Quake 3 family (file name
// q3config.cfg); --game chooses another\r\n".
std::string game_log_line(const GameChoice& choice);

}  // namespace ordwell
