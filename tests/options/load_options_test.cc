// Reading cfg_options.txt: sections, keys, values, the intro message and the
// prefix list.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "options/options_file.h"
#include "tests/support/sandbox.h"

namespace ordwell_test {
namespace {

// The loaded message is expected without a line end, while kMissing below ends in CR LF; both are
// compared byte for byte as the only entry in the log, so a change to either wording or ending
// breaks every test here.
constexpr char kLoaded[] = "Options file 'cfg_options.txt' successfully loaded.";
constexpr char kMissing[] =
    "Couldn't find file 'cfg_options.txt', using default options.\r\n";

// The eighteen prefixes expected, in this order, only when no options file exists; an empty file
// gives an empty list instead, as the next test shows.
const std::vector<std::string> kBuiltIn = {
    "cg_", "cl_",  "m_",  "com_", "r_",       "net_", "vid_", "s_",  "sv_",
    "g_",  "bot_", "in_", "scr_", "joy_con_", "cm_",  "ui_",  "vm_", "gl_"};

using LoadOptionsTest = StartUpTest;

TEST_F(LoadOptionsTest, MissingFileGivesDefaultsAndBuiltInPrefixes) {
  // seta and keep_comments are also set opposite to their defaults of 0 and 1, so each check below
  // proves load() wrote the field rather than finding it already at its default.
  settings_.blanks_sets = 99;  // anything left over is replaced
  settings_.seta = 1;
  settings_.keep_comments = 0;
  EXPECT_EQ(load(), ordwell::OptionsFileStatus::kMissing);
  EXPECT_EQ(settings_.blanks_sets, 30);
  EXPECT_EQ(settings_.blanks_binds, 20);
  EXPECT_EQ(settings_.blanks_aliases, 30);
  EXPECT_EQ(settings_.seta, 0);
  EXPECT_EQ(settings_.no_sort, 0);
  EXPECT_EQ(settings_.no_unbindall, 0);
  EXPECT_EQ(settings_.keep_comments, 1);
  EXPECT_STREQ(settings_.intro_msg, ordwell::kDefaultIntroMessage);
  EXPECT_EQ(prefixes(), kBuiltIn);
  // A missing file logs exactly one line, the warning, and never the loaded message.
  EXPECT_EQ(log_.messages, std::vector<std::string>{kMissing});
}

// An empty file still counts as loaded: the fields get their defaults, but the prefix list stays
// empty rather than being filled with the built-in list.
TEST_F(LoadOptionsTest, EmptyFileGivesDefaultsAndNoPrefixes) {
  write_options("");
  EXPECT_EQ(load(), ordwell::OptionsFileStatus::kLoaded);
  EXPECT_EQ(settings_.blanks_sets, 30);
  EXPECT_EQ(settings_.blanks_binds, 20);
  EXPECT_EQ(settings_.blanks_aliases, 30);
  EXPECT_EQ(settings_.seta, 0);
  EXPECT_EQ(settings_.prefixes.count, 0);
  EXPECT_EQ(log_.messages, std::vector<std::string>{kLoaded});
}

// Column and flag fields after loading one file.
struct KeyCase {
  const char* name;
  // The whole file text, written as is, so line ends and blanks are part of the case.
  const char* file;
  // Expected values after loading; the three blanks_ fields keep 30, 20 and 30 when the file
  // leaves them alone.
  int seta, no_sort, no_unbindall, sets, binds, aliases;
};

// Test names in ctest show the case name, not the bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// The fixture supplies settings_, log_, write_options() and load(); the parameter supplies one
// file per case.
class KeyLines : public StartUpTest, public ::testing::WithParamInterface<KeyCase> {};

// Every case expects a successful load and only the loaded message, so no malformed key line may
// add a warning to the log.
TEST_P(KeyLines, SetFields) {
  const KeyCase& c = GetParam();
  write_options(c.file);
  EXPECT_EQ(load(), ordwell::OptionsFileStatus::kLoaded);
  EXPECT_EQ(settings_.seta, c.seta);
  EXPECT_EQ(settings_.no_sort, c.no_sort);
  EXPECT_EQ(settings_.no_unbindall, c.no_unbindall);
  EXPECT_EQ(settings_.blanks_sets, c.sets);
  EXPECT_EQ(settings_.blanks_binds, c.binds);
  EXPECT_EQ(settings_.blanks_aliases, c.aliases);
  EXPECT_EQ(log_.messages, std::vector<std::string>{kLoaded});
}

// Traced cases: 2 and -1 both set a flag because any nonzero number does, while "yes" clears it;
// "-12" keeps its sign but "-x12" reads as 12; 1025, 5000 and 2000 are cut to 1024 while 1024 and
// 1023 stand; "blanks_bind" matches no key; the last of two seta lines wins; keys before any
// header or under [prefixes] are ignored, and a later [options] header reopens the section.
INSTANTIATE_TEST_SUITE_P(
    Options, KeyLines,
    ::testing::Values(
        KeyCase{"LayoutLines",
                " \r\n[options] \r\nseta = 1 \r\nno_sort = 1 \r\nno_unbindall = 1 \r\n"
                "blanks_sets = 41 \r\nblanks_binds = 42 \r\nblanks_aliases = 43 \r\n",
                1, 1, 1, 41, 42, 43},
        KeyCase{"CapitalsAndTabs",
                "[OPTIONS]\r\nSETA\t=\t1\r\n  No_Sort =  1 \r\n\tBLANKS_ALIASES\t=\t7\r\n",
                1, 1, 0, 30, 20, 7},
        KeyCase{"HandWrittenHeader", "[ Options ]\r\nno_unbindall=1\r\n", 0, 0, 1, 30, 20, 30},
        KeyCase{"SetupCountsAsSeta", "[options]\r\nsetup = 1\r\n", 1, 0, 0, 30, 20, 30},
        KeyCase{"FlagTwoAndMinusOne", "[options]\r\nseta = 2\r\nno_sort = -1\r\n", 1, 1, 0, 30,
                20, 30},
        KeyCase{"FlagWordClears", "[options]\r\nseta = yes\r\n", 0, 0, 0, 30, 20, 30},
        KeyCase{"NegativeColumnKeepsSign", "[options]\r\nblanks_sets = -12\r\n", 0, 0, 0, -12,
                20, 30},
        KeyCase{"MinusAwayFromDigitsIsNoSign", "[options]\r\nblanks_sets = -x12\r\n", 0, 0, 0,
                12, 20, 30},
        KeyCase{"ColumnAboveTheWidestIsTheWidest",
                "[options]\r\nblanks_sets = 1025\r\nblanks_binds = 5000\r\n"
                "blanks_aliases = 2000\r\n",
                0, 0, 0, 1024, 1024, 1024},
        KeyCase{"ColumnsUpToTheWidestKept",
                "[options]\r\nblanks_sets = 1024\r\nblanks_binds = 1023\r\n", 0, 0, 0,
                1024, 1023, 30},
        KeyCase{"ColumnWithoutDigitsIsZero", "[options]\r\nblanks_binds = x\r\n", 0, 0, 0, 30,
                0, 30},
        KeyCase{"BlanksBindIsNoKey", "[options]\r\nblanks_bind = 5\r\n", 0, 0, 0, 30, 20, 30},
        KeyCase{"LastOccurrenceCounts", "[options]\r\nseta = 1\r\nseta = 0\r\n", 0, 0, 0, 30,
                20, 30},
        KeyCase{"KeysOutsideTheSectionIgnored", "seta = 1\r\n[prefixes]\r\nno_sort = 1\r\n", 0,
                0, 0, 30, 20, 30},
        KeyCase{"CommentedKeyIgnored", "[options]\r\n  // seta = 1\r\n", 0, 0, 0, 30, 20, 30},
        KeyCase{"BareLineFeeds", "[options]\nseta = 1\nblanks_sets = 9\n", 1, 0, 0, 9, 20, 30},
        KeyCase{"LastLineWithoutLineEnd", "[options]\r\nblanks_aliases = 5", 0, 0, 0, 30, 20,
                5},
        KeyCase{"OptionsAgainAfterPrefixes",
                "[options]\r\nseta=1\r\n[prefixes]\r\nr_\r\n[options]\r\nno_sort=1\r\n", 1, 1,
                0, 30, 20, 30}),
    CaseName());

// keep_comments after loading one file; the record starts with it cleared,
// so a 1 comes from the file or from the defaults.
struct KeepCommentsCase {
  const char* name;
  const char* file;
  // Expected flag value, 0 or 1.
  int keep_comments;
};

void PrintTo(const KeepCommentsCase& c, std::ostream* os) { *os << c.name; }

// Same fixture as KeyLines, with a keep_comments case as the parameter.
class KeepCommentsLines : public StartUpTest,
                          public ::testing::WithParamInterface<KeepCommentsCase> {};

TEST_P(KeepCommentsLines, SetFlag) {
  settings_.keep_comments = 0;
  write_options(GetParam().file);
  EXPECT_EQ(load(), ordwell::OptionsFileStatus::kLoaded);
  EXPECT_EQ(settings_.keep_comments, GetParam().keep_comments);
}

// Traced cases: 2 counts as set, like any nonzero number; lines before the header, or behind //,
// are skipped, so the default 1 stands.
INSTANTIATE_TEST_SUITE_P(
    Options, KeepCommentsLines,
    ::testing::Values(
        // A file saved before the key existed keeps the player's comments.
        KeepCommentsCase{"MissingKeyMeansOne",
                         " \r\n[options] \r\nseta = 1 \r\nno_sort = 0 \r\nno_unbindall = 0 \r\n"
                         "blanks_sets = 30 \r\n",
                         1},
        KeepCommentsCase{"Zero", "[options]\r\nkeep_comments = 0\r\n", 0},
        KeepCommentsCase{"One", "[options]\r\nkeep_comments = 1\r\n", 1},
        KeepCommentsCase{"CapitalsAndTabs", "[options]\r\n\tKEEP_Comments\t=\t0\r\n", 0},
        KeepCommentsCase{"TwoSetsIt", "[options]\r\nkeep_comments = 2\r\n", 1},
        // Junk clears it, as it clears every flag.
        KeepCommentsCase{"WordClears", "[options]\r\nkeep_comments = yes\r\n", 0},
        KeepCommentsCase{"EmptyValueClears", "[options]\r\nkeep_comments =\r\n", 0},
        KeepCommentsCase{"OutsideTheSectionIgnored", "keep_comments = 0\r\n[options]\r\n", 1},
        KeepCommentsCase{"CommentedKeyIgnored", "[options]\r\n// keep_comments = 0\r\n", 1}),
    CaseName());

// The game after loading one file; the record starts with "q1", so "auto"
// comes from the file or from the defaults.
struct GameCase {
  const char* name;
  const char* file;
  // Expected setting text after loading.
  const char* game;
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

class GameLines : public StartUpTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(GameLines, SetGame) {
  settings_.game = "q1";
  write_options(GetParam().file);
  EXPECT_EQ(load(), ordwell::OptionsFileStatus::kLoaded);
  EXPECT_EQ(settings_.game, GetParam().game);
}

// Names are lower-cased and trailing blanks dropped, so "ETL" reads as etl and "ioq3 " as ioq3; an
// empty value, a key such as "games" that only starts with game, or a name not known to the
// program leaves the earlier value, which is the default auto where no game line came before.
INSTANTIATE_TEST_SUITE_P(
    Options, GameLines,
    ::testing::Values(
        // A file saved before the key existed decides from each config.
        GameCase{"MissingKeyMeansAuto", " \r\n[options] \r\nseta = 1 \r\nkeep_comments = 1 \r\n", "auto"},
        GameCase{"AProfile", "[options]\r\ngame = ioq3 \r\n", "ioq3"},
        GameCase{"AFamily", "[options]\r\ngame = q3-family \r\n", "q3-family"},
        GameCase{"CapitalsAndTabs", "[options]\r\n\tGAME\t=\tETL\r\n", "etl"},
        GameCase{"Auto", "[options]\r\ngame = ioq3\r\ngame = auto\r\n", "auto"},
        // A name the program does not know leaves the setting alone.
        GameCase{"UnknownNameIgnored", "[options]\r\ngame = ioq3\r\ngame = quake9\r\n", "ioq3"},
        GameCase{"EmptyValueIgnored", "[options]\r\ngame =\r\n", "auto"},
        GameCase{"AnotherKeyStartingSoIgnored", "[options]\r\ngames = ioq3\r\n", "auto"},
        GameCase{"OutsideTheSectionIgnored", "game = ioq3\r\n[options]\r\n", "auto"}),
    CaseName());

// The intro message after loading one line of the options section; it
// starts as "old".
struct IntroCase {
  const char* name;
  const char* line;
  // Expected message, compared as a C string.
  const char* intro;
};

// Test names in ctest show the case name, not the bytes.
void PrintTo(const IntroCase& c, std::ostream* os) { *os << c.name; }

class IntroLines : public StartUpTest, public ::testing::WithParamInterface<IntroCase> {};

// Unlike the suites above this one checks neither the status nor the log; the header is prepended
// so each case supplies one line, with or without a line end.
TEST_P(IntroLines, SetIntro) {
  std::strcpy(settings_.intro_msg, "old");
  write_options(std::string("[options]\r\n") + GetParam().line);
  load();
  EXPECT_STREQ(settings_.intro_msg, GetParam().intro);
}

// Traced cases: the message is the text from the first quote to the next one, kept exactly,
// including doubled blanks, tabs and capitals, so "one" comes from the three-quote line; with no
// closing quote it runs to the CR or LF, which are dropped, or to the end of the file, keeping a
// trailing blank; with no quote at all the old message stays.
INSTANTIATE_TEST_SUITE_P(
    Options, IntroLines,
    ::testing::Values(
        IntroCase{"Layout", "intro_msg = \"My  Config\tby me\" \r\n", "My  Config\tby me"},
        IntroCase{"EmptyQuotes", "intro_msg = \"\" \r\n", ""},
        IntroCase{"NoQuoteLeavesIt", "intro_msg = plain words \r\n", "old"},
        IntroCase{"ThreeQuotes", "intro_msg = \"one\"two\"three \r\n", "one"},
        IntroCase{"OneQuoteTakesRestOfLine", "intro_msg = \"open ended \r\n", "open ended "},
        IntroCase{"OneQuoteBareLineFeed", "intro_msg = \"open\tended\n", "open\tended"},
        IntroCase{"OneQuoteAtEndOfFile", "intro_msg = \"tail", "tail"},
        IntroCase{"KeyInCapitals", "INTRO_MSG = \"Keep Case\"\r\n", "Keep Case"},
        // Without an equals sign before the quote the lower-casing runs on
        // into the message up to its first equals sign.
        IntroCase{"NoEqualsSign", "intro_msg \"Hello There=World\"\r\n", "hello there=World"}),
    CaseName());

// The prefix list after loading one file.
struct PrefixCase {
  const char* name;
  const char* file;
  // Expected list in file order.
  std::vector<std::string> prefixes;
};

// Test names in ctest show the case name, not the bytes.
void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.name; }

class PrefixLines : public StartUpTest, public ::testing::WithParamInterface<PrefixCase> {};

// Only the list is checked, read back through the fixture's prefixes().
TEST_P(PrefixLines, FillList) {
  write_options(GetParam().file);
  load();
  EXPECT_EQ(prefixes(), GetParam().prefixes);
}

// Traced cases: blank lines, comment lines and trailing blanks are skipped and inner blanks
// removed, so "cg_ r_" becomes "cg_r_"; capitals are lowered; inside the section a second
// [prefixes] line is stored as a prefix; duplicates and percent signs are kept as written; a line
// starting with a high byte is dropped, and one reaching a high byte later is cut there, so only
// "ab" survives.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, PrefixLines,
    ::testing::Values(
        PrefixCase{"LayoutLines", "[prefixes] \r\n \r\ncg_ \r\nr_ \r\n \r\n \r\n// End Of File \r\n \r\n",
                   {"cg_", "r_"}},
        PrefixCase{"BlankInsideRemoved", "[prefixes]\r\ncg_ r_\r\n", {"cg_r_"}},
        PrefixCase{"Lowercased", "[prefixes]\r\nCG_\r\n\tR_\t\r\n", {"cg_", "r_"}},
        PrefixCase{"SecondHeaderIsAPrefix", "[prefixes]\r\n[prefixes]\r\n", {"[prefixes]"}},
        PrefixCase{"LastLineWithoutLineEnd", "[prefixes]\r\nr_", {"r_"}},
        PrefixCase{"LastLineWithLineEnd", "[prefixes]\r\nr_\r\n", {"r_"}},
        PrefixCase{"HighByteStartsIgnoredHighByteInsideCuts",
                   "[prefixes]\r\n\xE9t\xE9_\r\nab\xE9_\r\n", {"ab"}},
        PrefixCase{"BeforeAnyHeaderIgnored", "r_\r\n[prefixes]\r\ncg_\r\n", {"cg_"}},
        PrefixCase{"Duplicates", "[prefixes]\r\ncg_\r\ncg_\r\n", {"cg_", "cg_"}},
        PrefixCase{"PercentKept", "[prefixes]\r\n%s%n_\r\n", {"%s%n_"}}),
    CaseName());

// Sixty prefix lines p0_ to p59_ are written; the list must hold exactly p0_ to p49_, in order,
// and from the fifty-first line on the prefix section is over.
TEST_F(LoadOptionsTest, FiftyFirstPrefixEndsTheSection) {
  std::string file = "[prefixes]\r\n";
  std::vector<std::string> first_fifty;
  for (int i = 0; i < 60; ++i) {
    std::string prefix = "p" + std::to_string(i) + "_";
    // Only the first fifty are expected, so the ten after them must be dropped, not appended.
    if (i < 50) first_fifty.push_back(prefix);
    file += prefix + "\r\n";
  }
  // Outside again: this key line is ignored, the header after it is not.
  file += "seta = 1\r\n[options]\r\nno_sort = 1\r\n";
  write_options(file);
  load();
  EXPECT_EQ(prefixes(), first_fifty);
  // seta stays 0 because its line comes after the section ended and before any header.
  EXPECT_EQ(settings_.seta, 0);
  EXPECT_EQ(settings_.no_sort, 1);
}

TEST_F(LoadOptionsTest, LongLinesAreReadWhole) {
  // A prefix and a key line far beyond any fixed line buffer.
  std::string long_prefix(1000, 'x');
  // Six hundred blanks sit between key and equals sign, and must still be trimmed so the line
  // reads as seta = 1.
  std::string padded_key = "seta" + std::string(600, ' ') + "= 1";
  write_options("[prefixes]\r\n" + long_prefix + "\r\n[options]\r\n" + padded_key + "\r\n");
  load();
  // The 1000-character prefix must come back as one entry, not split into several or cut short.
  EXPECT_EQ(prefixes(), std::vector<std::string>{long_prefix});
  EXPECT_EQ(settings_.seta, 1);
}

}  // namespace
}  // namespace ordwell_test
