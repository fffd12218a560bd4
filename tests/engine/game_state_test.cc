// Exec'ing the tidied config leaves the game as the original did: the same
// binds, variables with their flags, aliases, and the other commands in the
// order they ran. Checked with the console model (tests/support) on small
// configs for each rule and on every real config of the corpus, each under
// the engine of the game it came from.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "common/settings.h"
#include "engine/conversion.h"
#include "tests/support/console_model.h"
#include "tests/support/test_support.h"

namespace ordwell_test {
namespace {

// The command names of the engines, kept beside the corpus; "" when not
// there.
std::string console_commands_dir() {
  const std::string corpus = corpus_dir();
  if (corpus.empty()) return std::string();
  const std::string dir = corpus + "/../data/console-commands";
  std::ifstream probe(dir + "/ioq3.txt");
  return probe ? dir : std::string();
}

std::string tidy(const std::string& input) {
  ordwell::Settings settings;
  ordwell::apply_default_options(settings);
  return ordwell::convert_text(input, settings).output;
}

// Names of the commands the rule table's configs use, as an engine would
// register them (the table must not depend on the data folder).
const CommandNames kTableCommands = {"map", "echo", "vstr", "say", "vid_restart", "writeconfig",
                                     "cvar_restart", "connect", "setinfo", "in_bind", "bindlist",
                                     "unbind", "unalias", "unaliasall", "exec", "name"};

struct StateCase {
  const char* what;
  const char* config;
  Game game;
};

class GameStateTable : public ::testing::TestWithParam<StateCase> {};

TEST_P(GameStateTable, TidiedConfigLeavesTheSameState) {
  const StateCase& c = GetParam();
  const std::string tidied = tidy(c.config);
  const ConsoleState before = exec_config(c.config, c.game, kTableCommands);
  const ConsoleState after = exec_config(tidied, c.game, kTableCommands);
  EXPECT_TRUE(before == after) << c.what << "\n" << before.difference(after) << "\n--- tidied:\n" << tidied;
}

const StateCase kStateCases[] = {
    {"a server config ends by starting its map", "seta sv_hostname x\nmap ut4_riyadh\n", Game::kIoquake3},
    {"echo, vstr, connect and writeconfig run", "echo hi\nseta a 1\nvstr a\nconnect 1.2.3.4\nwriteconfig x\n",
     Game::kIoquake3},
    {"setinfo is a command, not a cvar", "setinfo model gign\nsetting 1\n", Game::kHalfLife},
    {"in_bind and +vstr pass through", "in_bind 6 1 x say\n+vstr a b\n", Game::kDarkPlaces},
    {"a script without unbindall gains none", "bind x \"say hi\"\nseta ms0 \"say a\"\n", Game::kIoquake3},
    {"binds before unbindall are cleared", "bind a x\nunbindall\nbind b y\n", Game::kIoquake3},
    {"seta keeps the archive flag", "seta ms0 \"say hello; vstr ms1\"\nset ms1 x\n", Game::kIoquake3},
    {"sets and setu keep their flags", "sets sv_x 1\nsetu cl_y 2\n", Game::kIoquake3},
    {"Warsow's setau and setas", "setau zoomfov 30\nsetas g_z 1\n", Game::kWarsow},
    {"a flag sticks when set follows seta", "seta a 1\nset a 2\n", Game::kIoquake3},
    {"Quake 1 sets by the bare form only", "sensitivity \"3\"\nbind a +jump\n", Game::kQuake1},
    {"exec at the end stays after the settings", "bind a x\nname player\nexec userconfig.cfg\n",
     Game::kHalfLife},
    {"several binds on one line", "bind X sg; bind V sg; bind C sg\n", Game::kQuakeLive},
    {"cvar names ignore case", "seta r_filmtweakcontrast 1.4\nseta r_filmTweakContrast 1.2\n",
     Game::kIoquake3},
    {"a value of several words stays whole", "seta cg_crosshairfriendrgb 1 1 1 1\n", Game::kIoquake3},
    {"Call of Duty's upper-case letter keys", "bind A +moveleft\nbind a +moveright\n", Game::kCallOfDuty},
    {"unbind after bind leaves the key unbound", "bind f10 x\nunbind F10\nseta a 1\n", Game::kDarkPlaces},
    {"bind after unbind wins", "unbind f10\nbind F10 y\n", Game::kDarkPlaces},
    {"bind after an unbind kept as written wins", "u i\nunbind 2 s\"\nbind 2 g\n", Game::kIoquake3},
    {"alias after an unalias kept as written wins", "u i\nunalias a s\"\nalias a g\n", Game::kQuakeLive},
    {"unaliasall clears earlier aliases", "alias a x\nunaliasall\nalias b y\n", Game::kQuakeLive},
    // Written in two places by the sort, the spellings would run in the
    // other order.
    {"an alias named again in other case is one alias", "alias zoom x\nalias ZOOM y\nzoom\n", Game::kQuakeLive},
    {"the same in Warsow", "alias attack2 x\nalias attacK2 y\n", Game::kWarsow},
    {"an alias call runs", "alias +zoom \"fov 30\"\nalias -zoom \"fov 90\"\nseta fov 90\nzoomon\n+zoom\n",
     Game::kQuakeLive},
    {"cvar_restart first, then the settings", "seta a 1\ncvar_restart\nseta b 2\n", Game::kIoquake3},
    {"a bind to an empty text unbinds", "bind x y\nbind x \"\"\n", Game::kIoquake3},
    {"a comment's text is no command", "seta a 1 // one; two\nbind b x // c\n", Game::kIoquake3},
    {"a quote left open", "bind F1 \"openscriptmenu quickpromod sniper\nseta x \"say a;set y 1\n",
     Game::kCallOfDuty},
    {"a flag word of Quake 2", "set skin male/grunt u\n", Game::kQuake2},
    {"unknown commands are passed through in order", "vid_restart\nseta a 1\nsay hi\nseta b 2\n",
     Game::kIoquake3},
};

INSTANTIATE_TEST_SUITE_P(Rules, GameStateTable, ::testing::ValuesIn(kStateCases));

// The game of each corpus config (SOURCES.md, "game"); Quake Live, Call of
// Duty and Half-Life have no public source and are read by the nearest
// engine the notes name.
const std::map<std::string, Game> kCorpusGames = {
    {"01", Game::kQuake1},     {"02", Game::kQuake1},      {"03", Game::kQuakeWorld},
    {"04", Game::kYamagi},     {"05", Game::kQuake2},      {"06", Game::kQuake3},
    {"07", Game::kQuake3},     {"08", Game::kQuake3},      {"09", Game::kQuake3},
    {"10", Game::kQuake3},     {"11", Game::kIoquake3},    {"12", Game::kQuakeLive},
    {"13", Game::kQuakeLive},  {"14", Game::kQuakeLive},   {"15", Game::kQuakeLive},
    {"16", Game::kQuakeLive},  {"17", Game::kQuakeLive},   {"18", Game::kIoquake3},
    {"19", Game::kIoquake3},   {"20", Game::kIoquake3},    {"21", Game::kEt},
    {"22", Game::kEtLegacy},   {"23", Game::kEt},          {"24", Game::kEt},
    {"25", Game::kEt},         {"26", Game::kRtcw},        {"27", Game::kRtcw},
    {"28", Game::kJediAcademy}, {"29", Game::kJediAcademy}, {"30", Game::kCallOfDuty},
    {"31", Game::kCallOfDuty}, {"32", Game::kCallOfDuty},  {"33", Game::kHalfLife},
    {"34", Game::kHalfLife},   {"35", Game::kDarkPlaces},  {"36", Game::kDarkPlaces},
    {"37", Game::kWarsow},
};

// Configs over the command buffer of Quake 3 1.32 and RTCW (16,384 bytes):
// the game runs no part of such a file. With the default value columns the
// padding takes these tidied files over it (the log says so, and lower
// columns bring them back); 08's original is over it already. Here both
// sides are compared as ioquake3 and the other ports, which take 128 KiB,
// run them.
const std::map<std::string, const char*> kOverTheBuffer = {
    {"06", "tidied 27,835 bytes (original 15,574)"},
    {"07", "tidied 21,601 bytes (original 10,922)"},
    {"08", "original 20,060 bytes, tidied 20,601"},
    {"26", "tidied 17,989 bytes (original 9,248)"},
    {"27", "tidied 17,989 bytes (original 9,089)"},
};

TEST(GameStateCorpus, EveryConfigLeavesTheSameStateInItsGame) {
  const std::string data = console_commands_dir();
  if (corpus_files().empty() || data.empty()) GTEST_SKIP() << "corpus or command data not found";
  for (const std::string& path : corpus_files()) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const auto game = kCorpusGames.find(name.substr(0, 2));
    ASSERT_NE(game, kCorpusGames.end()) << name;
    const CommandNames commands = read_command_names(data, game->second);
    const std::string input = read_file(path);
    const std::string tidied = tidy(input);
    const bool over_the_buffer = kOverTheBuffer.count(name.substr(0, 2)) != 0;
    const ConsoleState before = exec_config(input, game->second, commands, over_the_buffer);
    const ConsoleState after = exec_config(tidied, game->second, commands, over_the_buffer);
    const bool same = before == after;
    if (over_the_buffer) {
      EXPECT_FALSE(exec_config(tidied, game->second, commands).ran)
          << name << " is listed as over the buffer, but its tidied file runs";
    }
    std::string difference = before.difference(after);
    if (difference.size() > 3000) difference.resize(3000);
    EXPECT_TRUE(same) << name << " under " << game_name(game->second) << ":\n" << difference;
  }
}

}  // namespace
}  // namespace ordwell_test
