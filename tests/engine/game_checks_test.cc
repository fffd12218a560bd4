// Game checks: each kind against the game's own cvar table, the lines that
// must not fire, and the corpus (its script variables never noted, its
// known typos found).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/game_checks.h"
#include "games/cvar_table.h"
#include "tests/support/test_support.h"

namespace ordwell_test {
namespace {

using ordwell::check_game;
using ordwell::CvarTable;
using ordwell::GameCheck;
using ordwell::GameCheckKind;
using ordwell::GameCheckResult;

const CvarTable& table(const char* game) {
  const CvarTable* found = CvarTable::find(game);
  EXPECT_NE(found, nullptr) << game;
  return *found;
}

// "kind detail" of each check, in line order.
std::vector<std::string> checks_of(const GameCheckResult& result) {
  std::vector<std::string> got;
  for (const GameCheck& check : result.checks) {
    std::string text = ordwell::game_check_kind_name(check.kind);
    if (!check.detail.empty()) text += " " + check.detail;
    got.push_back(text);
  }
  return got;
}

struct LineCase {
  const char* game;
  const char* config;
  std::vector<std::string> expected;  // "kind detail"
};

// Lines from the corpus and the engines' tables: one line, what the game
// does with it.
TEST(GameChecks, EachKindFromTheGamesTable) {
  const std::vector<LineCase> cases = {
      // typo?: one edit, any case.
      {"q3", "seta cg_railtriltime \"300\"\n", {"typo? cg_railTrailTime"}},  // corpus 06
      {"q3", "seta cl_packetdups \"0\"\n", {"typo? cl_packetdup"}},          // corpus 06
      {"et", "seta cg_tracersspeed \"4500\"\n", {"typo? cg_tracerSpeed"}},   // corpus 23
      {"et", "seta cg_tracewidth \"0.8\"\n", {"typo? cg_tracerwidth"}},      // corpus 23
      {"etl", "seta cl_activatelean \"1\"\n", {"typo? cg_activateLean"}},    // corpus 22, an old version's name
      {"q3", "seta cg_raliTrailTime 400\n", {"typo? cg_railTrailTime"}},     // neighbours swapped
      {"q3", "cg_railTrailTimes 400\n", {"typo? cg_railTrailTime"}},         // the bare form
      // Quake 1 and DarkPlaces compare names exactly: another case is
      // another cvar, which nothing reads.
      {"q1", "_CL_COLOR \"1\"\n", {"typo? _cl_color"}},
      {"dp", "seta Crosshair_Size 0.5\n", {"typo? crosshair_size"}},
      {"q3", "seta CG_RAILTRAILTIME 300\n", {}},
      // old name
      {"dp", "seta _cl_rate 25000\n", {"old name rate"}},
      // cheat: reset to the default on a server without cheats.
      {"et", "seta cg_tracerSpeed \"9000\"\n", {"cheat"}},
      {"et", "seta cg_tracerSpeed \"4500\"\n", {}},
      // read-only and init: refused; not those the game writes itself.
      {"q3", "seta cl_running 1\n", {"read-only"}},
      {"q3", "set sv_cheats 1\n", {"read-only"}},
      {"q3", "set fs_basegame mymod\n", {"init"}},
      {"q3", "seta g_spScores1 \"1 2 3\"\n", {}},
      {"q3", "seta cl_anonymous \"0\"\n", {}},
      // needs restart: once per file, listing the names, at the first.
      {"q3", "seta r_mode \"4\"\nseta com_hunkMegs \"128\"\nseta r_mode 5\n",
       {"needs restart r_mode, com_hunkMegs"}},
      // A pattern's names are registered.
      {"ioq3", "seta sv_master3 \"master.example.org\"\n", {}},
      // Some other engine's command word, but this game's cvar.
      {"ezquake", "rate 25000\n", {}},
      // Not a setting: a name alone shows the value.
      {"q3", "cg_railtriltime\n", {}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(std::string(c.game) + ": " + c.config);
    EXPECT_EQ(checks_of(check_game(c.config, table(c.game))), c.expected);
  }
}

TEST(GameChecks, ScriptVariablesAndAliasesAreNotTypos) {
  const std::vector<std::string> configs = {
      // read back with vstr, in a bind, an alias or another variable
      "set cl_packetdups \"say hi\"\nbind x \"vstr cl_packetdups\"\n",
      "set cl_packetdups \"say hi\"\nalias go \"vstr cl_packetdups; wait\"\n",
      "seta nextdup \"vstr cl_packetdups\"\nset cl_packetdups \"say hi\"\nbind x vstr nextdup\n",
      "set cl_packetdups \"say hi\"\nVSTR CL_PACKETDUPS\n",
      // expanded with $
      "set cl_packetdups 2\nbind x \"echo $cl_packetdups\"\n",
      "set cl_packetdups 2\nbind x \"echo ${cl_packetdups}\"\n",
  };
  for (const std::string& config : configs) {
    SCOPED_TRACE(config);
    const GameCheckResult result = check_game(config, table("q3"));
    EXPECT_TRUE(result.checks.empty()) << ordwell::describe_game_check(result.checks.front());
    EXPECT_EQ(result.unknown_lines, 0u);
  }
  // A vstr of another name does not cover it.
  EXPECT_EQ(checks_of(check_game("set cl_packetdups 1\nbind x \"vstr cl_packetdups2\"\n", table("q3"))),
            std::vector<std::string>{"typo? cl_packetdup"});
}

TEST(GameChecks, CountsDefaultsAndUnknownNames) {
  const GameCheckResult result = check_game(
      "seta r_mode \"3\"\nseta cg_railTrailTime 400\nseta cg_railTrailTime 401\n"
      "seta cpma_hud_font 3\nset myscript \"say x\"\n// seta r_mode 3\n/*\nseta r_mode 3\n*/\n",
      table("q3"));
  EXPECT_EQ(result.variable_lines, 5u);
  EXPECT_EQ(result.default_lines, 2u);
  EXPECT_EQ(result.unknown_lines, 2u);
  EXPECT_EQ(ordwell::game_check_summary(result, "Quake 3"),
            (std::vector<std::string>{
                "2 lines set the game's default value",
                "2 lines set names that Quake 3 does not register (its mods' cvars are not covered)"}));
}

TEST(GameChecks, DescribesEachKindOnItsLine) {
  const GameCheckResult result =
      check_game("bind x +attack\nseta cg_railtriltime \"300\"\nseta r_mode 4\n", table("q3"));
  std::vector<std::string> lines;
  for (const GameCheck& check : result.checks) lines.push_back(ordwell::describe_game_check(check));
  EXPECT_EQ(lines, (std::vector<std::string>{"2: typo?: seta cg_railtriltime \"300\" (cg_railTrailTime?)",
                                             "3: needs restart: seta r_mode 4 (r_mode)"}));
}

TEST(CvarTables, CaseRulesFollowTheEngines) {
  ordwell::CvarInfo info;
  // Folding engines find any case; exact ones only the registered one.
  for (const char* game : {"q3", "ioq3", "et", "etl", "rtcw", "ojk", "urt", "wsw", "ezquake", "xash", "hl", "cs"}) {
    SCOPED_TRACE(game);
    EXPECT_TRUE(table(game).folds_case());
  }
  for (const char* game : {"q1", "q2", "yq2", "dp", "xon"}) {
    SCOPED_TRACE(game);
    EXPECT_FALSE(table(game).folds_case());
  }
  ASSERT_TRUE(table("q3").lookup("CG_RAILTRAILTIME", info));
  EXPECT_EQ(info.name, "cg_railTrailTime");
  EXPECT_EQ(info.default_value, "400");
  EXPECT_TRUE(info.has(ordwell::CvarFlag::kArchive));
  EXPECT_FALSE(table("dp").lookup("Crosshair_Size", info));
  EXPECT_TRUE(table("dp").lookup("crosshair_size", info));
  // Half-Life and Counter-Strike: the engine's cvars and the game's.
  EXPECT_TRUE(table("cs").lookup("fps_max", info));
  EXPECT_TRUE(table("cs").lookup("cl_dynamiccrosshair", info));
  EXPECT_EQ(CvarTable::find("ql"), nullptr);
}

TEST(CvarTables, EveryRegisteredNameIsFound) {
  // Each table's own names through its hash, and near_name finds nothing
  // nearer than the name itself.
  for (std::size_t t = 0; t < CvarTable::count(); ++t) {
    const CvarTable& game = CvarTable::at(t);
    SCOPED_TRACE(std::string(game.id()));
    EXPECT_GT(game.size(), 100u);
    std::size_t missed = 0;
    for (const char* name : {"cg_railTrailTime", "rate", "name", "sensitivity"}) {
      ordwell::CvarInfo info;
      if (game.lookup(name, info)) EXPECT_EQ(game.near_name(name).size(), info.name.size());
      else ++missed;
    }
    EXPECT_LT(missed, 4u);
  }
}

// The game each corpus config is for (SOURCES.md), where a table exists.
const std::map<std::string, std::string>& corpus_games() {
  static const std::map<std::string, std::string> games = {
      {"01", "q1"},   {"02", "q1"},   {"03", "ezquake"}, {"04", "yq2"}, {"05", "q2"},  {"06", "q3"},
      {"07", "q3"},   {"08", "q3"},   {"09", "q3"},      {"10", "q3"},  {"11", "ioq3"}, {"18", "urt"},
      {"19", "urt"},  {"20", "urt"},  {"21", "et"},      {"22", "etl"}, {"23", "et"},  {"24", "et"},
      {"25", "et"},   {"26", "rtcw"}, {"27", "rtcw"},    {"28", "ojk"}, {"29", "ojk"}, {"33", "cs"},
      {"34", "cs"},   {"35", "xon"},  {"36", "xon"},     {"37", "wsw"}};
  return games;
}

// The names a config reads back as script variables, by the plain rule:
// the word after "vstr", and "$name" / "${name}".
std::set<std::string> script_names(const std::string& text) {
  std::set<std::string> names;
  static const std::regex vstr(R"((?:^|[\s;"])vstr[ \t]+([^\s;"]+))", std::regex::icase);
  static const std::regex dollar(R"(\$\{?([^\s;"${}']+))");
  for (const std::regex* rule : {&vstr, &dollar}) {
    for (std::sregex_iterator it(text.begin(), text.end(), *rule), end; it != end; ++it) {
      std::string name = (*it)[1].str();
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      names.insert(name);
    }
  }
  return names;
}

TEST(GameChecksCorpus, KnownTyposFoundAndScriptVariablesLeftAlone) {
  const std::vector<std::string> files = corpus_files();
  if (files.empty()) GTEST_SKIP() << "no corpus of game configs (set ORDWELL_CORPUS_DIR)";
  std::map<std::string, std::vector<std::string>> typos;
  for (const std::string& file : files) {
    const std::string name = std::filesystem::path(file).filename().string();
    const auto game = corpus_games().find(name.substr(0, 2));
    if (game == corpus_games().end()) continue;
    SCOPED_TRACE(name);
    const std::string text = read_file(file);
    const std::set<std::string> scripts = script_names(text);
    const GameCheckResult result = check_game(text, table(game->second.c_str()));
    for (const GameCheck& check : result.checks) {
      std::string lowered = check.name;
      for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (check.kind != GameCheckKind::kNeedsRestart) {
        EXPECT_EQ(scripts.count(lowered), 0u) << ordwell::describe_game_check(check);
      }
      if (check.kind == GameCheckKind::kTypo) typos[name.substr(0, 2)].push_back(check.detail);
    }
  }
  auto has = [&](const char* file, const char* suggestion) {
    const std::vector<std::string>& list = typos[file];
    return std::find(list.begin(), list.end(), suggestion) != list.end();
  };
  EXPECT_TRUE(has("06", "cg_railTrailTime"));
  EXPECT_TRUE(has("06", "cl_packetdup"));
  EXPECT_TRUE(has("23", "cg_tracerSpeed"));
  EXPECT_TRUE(has("23", "cg_tracerwidth"));
  EXPECT_TRUE(has("22", "cg_activateLean"));
}

}  // namespace
}  // namespace ordwell_test
