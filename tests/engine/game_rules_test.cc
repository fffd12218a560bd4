// The rules that differ between the consoles, as the conversion follows the
// games a config may be for: a line that every candidate reads alike is
// tidied for them, one that some refuse and others run is kept as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/progress_log.h"
#include "engine/conversion.h"
#include "engine/game_rules.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

using ordwell::NoteKind;

struct Converted {
  std::string output;
  std::string log;
  std::vector<ordwell::Note> notes;
};

class GameRulesTest : public EngineTest {
 protected:
  Converted convert_for(const char* games, const std::string& input) {
    const ordwell::GameSet set = ordwell::games_named(games);
    EXPECT_NE(set, 0u) << games;
    ordwell::StringLog log;
    ordwell::Conversion conversion(settings_, log, set);
    conversion.read(input);
    Converted result;
    result.output = conversion.write();
    result.log = log.take();
    result.notes = conversion.take_notes();
    return result;
  }
};

bool has_note(const Converted& converted, NoteKind kind) {
  for (const ordwell::Note& note : converted.notes) {
    if (note.kind == kind) return true;
  }
  return false;
}

// What comes of a line in the tidied file.
enum class Outcome {
  kTidied,         // a setting of its section (or an exec of the start block)
  kLeftOut,        // every candidate does nothing with it: noted dropped
  kKeptAsWritten,  // the candidates differ: the line itself, noted
};

struct RuleCase {
  const char* games;
  const char* line;
  Outcome outcome;
  const char* tidied;  // kTidied: a piece of the line as written
};

// Word counts: bind takes exactly one command word in Quake 1 and
// DarkPlaces and joins more elsewhere; unbind and exec take exactly one
// word everywhere (Cmd_Argc() != 2 prints the usage and returns).
TEST_F(GameRulesTest, WordCountsThatConsolesRefuse) {
  const RuleCase cases[] = {
      {"q1", "bind t say hello", Outcome::kLeftOut, nullptr},
      {"dp", "bind t say hello", Outcome::kLeftOut, nullptr},
      {"ioq3", "bind t say hello", Outcome::kTidied, "\"say hello\""},
      {"q2", "bind t say hello", Outcome::kTidied, "\"say hello\""},
      {"q3-family", "bind t say hello", Outcome::kTidied, "\"say hello\""},
      {"q1-family", "bind t say hello", Outcome::kKeptAsWritten, nullptr},  // QuakeWorld joins
      {"any", "bind t say hello", Outcome::kKeptAsWritten, nullptr},
      {"q1", "bind t \"say hello\"", Outcome::kTidied, "\"say hello\""},
      {"q3", "unbind x y", Outcome::kLeftOut, nullptr},
      {"any", "unbind x y", Outcome::kLeftOut, nullptr},
      {"et", "exec a.cfg b", Outcome::kLeftOut, nullptr},
      {"any", "exec a.cfg b", Outcome::kLeftOut, nullptr},
      {"et", "exec a.cfg", Outcome::kTidied, "\texec\t\"a.cfg\""},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(std::string(c.games) + ": " + c.line);
    // A setting first, so that a kept command stands after it.
    const Converted converted = convert_for(c.games, std::string("seta cg_fov 90\r\n") + c.line + "\r\n");
    const bool line_as_written = converted.output.find(std::string("\t") + c.line + " \r\n") != std::string::npos;
    switch (c.outcome) {
      case Outcome::kTidied:
        EXPECT_NE(converted.output.find(c.tidied), std::string::npos) << converted.output;
        EXPECT_FALSE(has_note(converted, NoteKind::kKeptAsWritten));
        EXPECT_FALSE(has_note(converted, NoteKind::kDropped));
        break;
      case Outcome::kLeftOut:
        EXPECT_FALSE(line_as_written) << converted.output;
        EXPECT_EQ(converted.output.find("hello"), std::string::npos) << converted.output;
        EXPECT_EQ(converted.output.find("a.cfg"), std::string::npos) << converted.output;
        EXPECT_TRUE(has_note(converted, NoteKind::kDropped));
        break;
      case Outcome::kKeptAsWritten:
        EXPECT_TRUE(line_as_written) << converted.output;
        EXPECT_TRUE(has_note(converted, NoteKind::kKeptAsWritten));
        break;
    }
  }
}

// A bind kept as written still gives way to what clears it later.
TEST_F(GameRulesTest, KeptAsWrittenBindIsStillCleared) {
  const Converted converted = convert_for("any", "seta a 1\r\nbind t say hello\r\nunbindall\r\n");
  EXPECT_EQ(converted.output.find("say hello"), std::string::npos) << converted.output;
  EXPECT_TRUE(has_note(converted, NoteKind::kCleared));
  EXPECT_FALSE(has_note(converted, NoteKind::kKeptAsWritten));
}

// An unbind the game refuses for its word count clears nothing: the bind
// before it stays (unbind checks Cmd_Argc() != 2 before it looks at the key).
TEST_F(GameRulesTest, RefusedUnbindLeavesTheBindBeforeIt) {
  for (const char* games : {"q1", "q3", "dp", "any"}) {
    SCOPED_TRACE(games);
    const Converted converted =
        convert_for(games, "seta a 1\r\nbind x \"+attack\"\r\nunbind x y\r\n");
    EXPECT_NE(converted.output.find("\"+attack\""), std::string::npos) << converted.output;
    EXPECT_FALSE(has_note(converted, NoteKind::kCleared));
  }
  // One word more or less than the console takes is what refuses it.
  const Converted taken = convert_for("q3", "seta a 1\r\nbind x \"+attack\"\r\nunbind x\r\n");
  EXPECT_EQ(taken.output.find("\"+attack\""), std::string::npos) << taken.output;
  EXPECT_TRUE(has_note(taken, NoteKind::kCleared));
}

// The seta option writes seta only where every candidate game has it; the
// log says once why it did not.
TEST_F(GameRulesTest, SetaOptionOnlyWhereTheGameHasSeta) {
  settings_.seta = 1;
  const Converted quake1 = convert_for("q1", "sensitivity 3\r\nset cl_a 1\r\n");
  EXPECT_EQ(quake1.output.find("seta"), std::string::npos) << quake1.output;
  EXPECT_NE(quake1.log.find("seta not used: Quake 1 has no seta\r\n"), std::string::npos) << quake1.log;

  const Converted family = convert_for("q1-family", "sensitivity 3\r\n");
  EXPECT_EQ(family.output.find("seta"), std::string::npos) << family.output;
  EXPECT_NE(family.log.find(" have no seta\r\n"), std::string::npos) << family.log;

  const Converted quake3 = convert_for("q3-family", "set cg_fov 90\r\n");
  EXPECT_NE(quake3.output.find("\tseta\t\"cg_fov\""), std::string::npos) << quake3.output;
  EXPECT_EQ(quake3.log.find("seta not used"), std::string::npos) << quake3.log;

  settings_.seta = 0;
  const Converted off = convert_for("q1", "sensitivity 3\r\n");
  EXPECT_EQ(off.log.find("seta not used"), std::string::npos) << off.log;
}

}  // namespace
}  // namespace ordwell_test
