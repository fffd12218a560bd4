// --lint as players and CI scripts run it: the game checks of each FILE on
// standard output, nothing written, and an exit status that fails only on
// lines the game will not do as written.
#include <string>
#include <vector>

#include "cli_fixtures.h"
#include "cli_runner.h"

namespace ordwell_test {
namespace {

class CliLintTest : public CliTest {};

TEST_F(CliLintTest, PrintsEachCheckAndFailsOnlyOnProblems) {
  const std::string typo = "bind x +attack\nseta cg_railtriltime \"300\"\nseta cpma_hud 1\n";
  const std::string info = "seta r_mode \"3\"\nseta r_mode 4\nset myscript \"say hi\"\nbind y vstr myscript\n";
  write("typo.cfg", typo);
  write("info.cfg", info);

  CliResult r = run({"--lint=q3", "typo.cfg", "info.cfg"});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out,
            "typo.cfg: checked as Quake 3 1.32 (game q3 chosen)\n"
            "typo.cfg:2: typo?: seta cg_railtriltime \"300\" (cg_railTrailTime?)\n"
            "typo.cfg: 1 line sets a name that Quake 3 1.32 does not register (its mods' cvars are not covered)\n"
            "info.cfg: checked as Quake 3 1.32 (game q3 chosen)\n"
            "info.cfg:1: needs restart: seta r_mode \"3\" (r_mode)\n"
            "info.cfg: 1 line sets the game's default value\n");
  EXPECT_EQ(r.err, "");
  // Nothing written, nothing changed.
  EXPECT_EQ(work_files(), (std::vector<std::string>{"info.cfg", "typo.cfg"}));
  EXPECT_EQ(read("typo.cfg"), typo);

  r = run({"--lint=q3", "info.cfg"});
  EXPECT_EQ(r.status, 0) << r.err;

  // --report names what no table knows, one by one.
  r = run({"--lint=q3", "--report", "typo.cfg"});
  EXPECT_TRUE(contains(r.out, "typo.cfg:3: unknown: cpma_hud\n")) << r.out;
}

TEST_F(CliLintTest, TroubleAndUsage) {
  write("a.cfg", "seta cg_railtriltime 1\n");
  CliResult r = run({"--lint=q3", "missing.cfg", "a.cfg"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(contains(r.err, "missing.cfg")) << r.err;
  EXPECT_TRUE(contains(r.out, "a.cfg:1: typo?")) << r.out;

  r = run({"--lint=quake9", "a.cfg"});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(contains(r.err, "unknown game 'quake9' (")) << r.err;

  r = run({"--lint=q3", "-o", "out.cfg", "a.cfg"});
  EXPECT_EQ(r.status, 2);
}

TEST_F(CliLintTest, TheFileChoosesTheGameAndAFamilyGetsWhatHoldsInAll) {
  // q3config.cfg: the Quake 3 family; cg_railTrailTime is every member's,
  // so the typo holds in each.
  write("q3config.cfg", "seta cg_railtriltime \"300\"\n");
  CliResult r = run({"--lint", "q3config.cfg"});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(contains(r.out, "q3config.cfg:1: typo?: seta cg_railtriltime \"300\" (cg_railTrailTime?)\n")) << r.out;
  // Quake Live has no public source: nothing to check, nothing found;
  // the same for a family it belongs to.
  for (const char* game : {"--lint=ql", "--lint=q3-engine"}) {
    r = run({game, "q3config.cfg"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(contains(r.out, "no cvar table for it (or for one of them), nothing to check")) << r.out;
  }
}

}  // namespace
}  // namespace ordwell_test
