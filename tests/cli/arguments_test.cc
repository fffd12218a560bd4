/*
 * Checks parse_arguments by feeding it word lists and reading back the flags, values, file list
 * and error text of the CliArguments it returns. Options and files mix in any order, "--" ends
 * option parsing, and short options combine. Each rejected combination must give one exact
 * message. The --game option is checked by stored name, help request and a part of its error.
 */
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ordwell_test {
namespace {

using ordwell::CliArguments;
using ordwell::ColourChoice;
using ordwell::parse_arguments;

TEST(CliArguments, OptionsAndFilesInAnyOrder) {
  // Options sit before, between and after the files. Only the words that are not options or option
  // values end up in files, kept in their order.
  CliArguments a = parse_arguments({"-q", "a.cfg", "--options", "my.txt", "b.cfg",
                                    "--save-options", "--report", "-i"});
  EXPECT_EQ(a.error, "");
  EXPECT_TRUE(a.quiet);
  EXPECT_TRUE(a.save_options);
  EXPECT_TRUE(a.report);
  EXPECT_TRUE(a.in_place);
  EXPECT_TRUE(a.has_options_file);
  EXPECT_EQ(a.options_file, "my.txt");
  EXPECT_EQ(a.files, (std::vector<std::string>{"a.cfg", "b.cfg"}));
}

TEST(CliArguments, OutputForms) {
  // The three spellings of the output option must give the same result. args[0] in each failure
  // message tells which spelling failed.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-o", "out.cfg", "in.cfg"},
        std::vector<std::string>{"in.cfg", "--output", "out.cfg"},
        std::vector<std::string>{"--output=out.cfg", "in.cfg"}}) {
    CliArguments a = parse_arguments(args);
    EXPECT_EQ(a.error, "") << args[0];
    EXPECT_TRUE(a.has_output);
    EXPECT_EQ(a.output, "out.cfg");
    EXPECT_EQ(a.files, std::vector<std::string>{"in.cfg"});
  }
}

TEST(CliArguments, DoubleDashEndsOptions) {
  // After "--", every word is a file, even one that looks like an option.
  CliArguments a = parse_arguments({"--", "-q", "--help"});
  EXPECT_EQ(a.error, "");
  EXPECT_FALSE(a.quiet);
  EXPECT_FALSE(a.help);
  EXPECT_EQ(a.files, (std::vector<std::string>{"-q", "--help"}));
}

TEST(CliArguments, ValuesMayBeEmptyOrLookLikeOptions) {
  // An option that takes a value consumes the next word whatever it looks like. Here "--quiet"
  // becomes the options file name and quiet stays false.
  CliArguments a = parse_arguments({"--options", "--quiet", "x"});
  EXPECT_EQ(a.options_file, "--quiet");
  EXPECT_FALSE(a.quiet);
  // "--options=" with nothing after the sign still counts as given, with an empty name.
  CliArguments b = parse_arguments({"--options=", "x"});
  EXPECT_TRUE(b.has_options_file);
  EXPECT_EQ(b.options_file, "");
  // A lone dash is accepted as the output value, with no error.
  CliArguments c = parse_arguments({"x", "-o", "-"});
  EXPECT_EQ(c.error, "");
  EXPECT_EQ(c.output, "-");
}

TEST(CliArguments, LoneDashIsStandardInput) {
  EXPECT_EQ(parse_arguments({"-"}).files, std::vector<std::string>{"-"});
  // Standard input may stand for one of the two --compare files.
  EXPECT_EQ(parse_arguments({"--compare", "-", "b.cfg"}).error, "");
}

TEST(CliArguments, HelpAndVersionNeedNoFile) {
  // Each of these three is usable without a FILE, so an empty file list is no error here.
  EXPECT_EQ(parse_arguments({"--help"}).error, "");
  EXPECT_EQ(parse_arguments({"--version"}).error, "");
  EXPECT_EQ(parse_arguments({"--save-options"}).error, "");
}

// One short-option argument list with the quiet, in-place, help, output and file results expected
// from it.
struct ShortCase {
  std::vector<std::string> args;
  bool quiet;
  bool in_place;
  bool help;
  std::string output;  // "" when there is none
  std::vector<std::string> files;
};

// Short options combine as getopt combines them; -o takes the rest of its
// word or the next word.
TEST(CliArguments, CombinedShortOptions) {
  // -oq shows that -o takes the rest of its own word: "q" becomes the output and quiet stays
  // false. -qoout.cfg sets quiet and reads "out.cfg" from the same word. -qh needs no file.
  const ShortCase cases[] = {
      {{"-qi", "a.cfg"}, true, true, false, "", {"a.cfg"}},
      {{"-iq", "a.cfg", "b.cfg"}, true, true, false, "", {"a.cfg", "b.cfg"}},
      {{"-qo", "out.cfg", "a.cfg"}, true, false, false, "out.cfg", {"a.cfg"}},
      {{"-qoout.cfg", "a.cfg"}, true, false, false, "out.cfg", {"a.cfg"}},
      {{"-oq", "a.cfg"}, false, false, false, "q", {"a.cfg"}},
      {{"-qh"}, true, false, true, "", {}},
  };
  for (const ShortCase& c : cases) {
    const CliArguments a = parse_arguments(c.args);
    SCOPED_TRACE(c.args[0]);
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.quiet, c.quiet);
    EXPECT_EQ(a.in_place, c.in_place);
    EXPECT_EQ(a.help, c.help);
    // has_output must be set exactly when the row expects an output value, which is never empty in
    // these rows.
    EXPECT_EQ(a.has_output, !c.output.empty());
    EXPECT_EQ(a.output, c.output);
    EXPECT_EQ(a.files, c.files);
  }
}

TEST(CliArguments, CheckAndDiff) {
  // Mode flags mix freely with -q and files, and the trailing "-" stays in files as standard
  // input.
  const CliArguments a = parse_arguments({"--check", "--diff", "-q", "a.cfg", "-"});
  EXPECT_EQ(a.error, "");
  EXPECT_TRUE(a.check);
  EXPECT_TRUE(a.diff);
  EXPECT_EQ(a.files, (std::vector<std::string>{"a.cfg", "-"}));
  // --diff may be combined with --report and --options, since neither writes a config.
  EXPECT_EQ(parse_arguments({"--diff", "--report", "--options", "o.txt", "a.cfg"}).error, "");
}

TEST(CliArguments, ListAndColour) {
  const CliArguments a = parse_arguments({"-ql", "a.cfg"});
  EXPECT_EQ(a.error, "");
  EXPECT_TRUE(a.list);
  EXPECT_TRUE(a.quiet);
  // Without any colour option, the choice stays kAuto.
  EXPECT_EQ(a.colour, ColourChoice::kAuto);
  struct Row {
    const char* word;
    ColourChoice colour;
  };
  // Both the color and colour spellings are taken. A bare --color means kAlways, "no" means kNever
  // and "force" means kAlways.
  const Row rows[] = {{"--color=always", ColourChoice::kAlways}, {"--color=never", ColourChoice::kNever},
                      {"--colour=auto", ColourChoice::kAuto},    {"--color", ColourChoice::kAlways},
                      {"--color=no", ColourChoice::kNever},     {"--color=force", ColourChoice::kAlways}};
  for (const Row& row : rows) {
    // Each colour word is parsed beside --diff and a file, so that no other rule raises an error.
    const CliArguments c = parse_arguments({"--diff", row.word, "a.cfg"});
    EXPECT_EQ(c.error, "") << row.word;
    EXPECT_EQ(c.colour, row.colour) << row.word;
  }
}

// An argument list paired with the exact error text it must produce.
struct BadCase {
  std::vector<std::string> args;
  std::string error;
};

TEST(CliArguments, Errors) {
  // Where rules overlap, the expected text shows which one is reported. Two files with -o report
  // the file count. "-o c.cfg" alone reports the missing FILE, not the output. --compare with
  // --check or --list reports the --compare conflict. "-qo" at the end fails for want of an
  // output, and "--quiet=yes" is unknown because a flag takes no value.
  const BadCase cases[] = {
      {{}, "missing FILE"},
      {{"-q", "--report"}, "missing FILE"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"in.cfg", "-x"}, "unknown option '-x'"},
      {{"in.cfg", "--options"}, "--options needs a FILE"},
      {{"in.cfg", "-o"}, "-o needs an OUTPUT"},
      {{"in.cfg", "--output"}, "--output needs an OUTPUT"},
      {{"a.cfg", "b.cfg", "-o", "c.cfg"}, "-o needs exactly one FILE"},
      {{"a.cfg", "-o", ""}, "-o needs an OUTPUT that is not empty"},
      {{"a.cfg", "--output="}, "-o needs an OUTPUT that is not empty"},
      {{"-o", "c.cfg"}, "missing FILE"},
      {{"-i", "a.cfg", "-o", "c.cfg"}, "-o and --in-place cannot be used together"},
      {{"-i", "a.cfg", "-"}, "--in-place needs files, not '-'"},
      {{"-", "a.cfg", "-"}, "'-' can be given only once"},
      {{"--compare", "a.cfg"}, "--compare needs two FILEs"},
      {{"--compare", "a.cfg", "b.cfg", "c.cfg"}, "--compare needs two FILEs"},
      {{"--compare", "-", "-"}, "'-' can be given only once"},
      {{"--compare", "a.cfg", "b.cfg", "-o", "c.cfg"},
       "--compare cannot be used with -o, --in-place, --save-options, --check, --diff or --list"},
      {{"--compare", "-i", "a.cfg", "b.cfg"},
       "--compare cannot be used with -o, --in-place, --save-options, --check, --diff or --list"},
      {{"--compare", "--check", "a.cfg", "b.cfg"},
       "--compare cannot be used with -o, --in-place, --save-options, --check, --diff or --list"},
      {{"--check", "-i", "a.cfg"},
       "--check, --diff and --list write nothing: they cannot be used with -o, --in-place or "
       "--save-options"},
      {{"--diff", "a.cfg", "-o", "b.cfg"},
       "--check, --diff and --list write nothing: they cannot be used with -o, --in-place or "
       "--save-options"},
      {{"--check", "--save-options", "a.cfg"},
       "--check, --diff and --list write nothing: they cannot be used with -o, --in-place or "
       "--save-options"},
      {{"--check"}, "missing FILE"},
      {{"-l", "-i", "a.cfg"},
       "--check, --diff and --list write nothing: they cannot be used with -o, --in-place or "
       "--save-options"},
      {{"--compare", "--list", "a.cfg", "b.cfg"},
       "--compare cannot be used with -o, --in-place, --save-options, --check, --diff or --list"},
      {{"--color=sometimes", "a.cfg"}, "--color takes auto, always or never, not 'sometimes'"},
      {{"--color=", "a.cfg"}, "--color takes auto, always or never, not ''"},
      {{"-qx", "a.cfg"}, "unknown option '-x' in '-qx'"},
      {{"a.cfg", "-qo"}, "-o needs an OUTPUT"},
      {{"--quiet=yes", "a.cfg"}, "unknown option '--quiet=yes'"},
  };
  for (const BadCase& c : cases) {
    // The message names the first word and the argument count, with "(none)" for an empty list,
    // which has no first word.
    EXPECT_EQ(parse_arguments(c.args).error, c.error)
        << (c.args.empty() ? std::string("(none)") : c.args[0]) << " ... (" << c.args.size()
        << " arguments)";
  }
}

}  // namespace
}  // namespace ordwell_test

namespace ordwell_test {
namespace {

// One --game case. error_part only has to appear somewhere in the error, because the full list of
// games follows it.
struct GameArgCase {
  std::vector<std::string> args;
  const char* game;  // what parse_arguments keeps
  bool game_help;
  const char* error_part;  // "" when the line is usable
};

TEST(CliArguments, GameOption) {
  // Names are stored in lower case. "help" in any case sets game_help and leaves game empty, with
  // no FILE needed. An unknown or empty name clears game. A known game with no FILE is still kept,
  // but the run fails for the missing FILE.
  const GameArgCase cases[] = {
      {{"--game", "ioq3", "a.cfg"}, "ioq3", false, ""},
      {{"--game=Q3-Family", "a.cfg"}, "q3-family", false, ""},
      {{"a.cfg", "--game", "auto"}, "auto", false, ""},
      {{"a.cfg"}, "", false, ""},
      // Listing the names needs no FILE.
      {{"--game", "help"}, "", true, ""},
      {{"--game=HELP"}, "", true, ""},
      {{"--game", "quake9", "a.cfg"}, "", false, "unknown game 'quake9'; the games are: auto, q1, qw, q2, "},
      {{"--game=", "a.cfg"}, "", false, "unknown game ''"},
      {{"a.cfg", "--game"}, "", false, "--game needs a NAME"},
      // The game is no FILE.
      {{"--game", "et"}, "et", false, "missing FILE"},
  };
  for (const GameArgCase& c : cases) {
    const CliArguments a = parse_arguments(c.args);
    EXPECT_EQ(a.game, c.game) << c.args[0];
    EXPECT_EQ(a.game_help, c.game_help) << c.args[0];
    // An empty error_part means the line must parse with no error at all.
    if (c.error_part[0] == '\0') {
      EXPECT_EQ(a.error, "") << c.args[0];
    } else {
      EXPECT_NE(a.error.find(c.error_part), std::string::npos) << c.args[0] << ": " << a.error;
    }
  }
}

}  // namespace
}  // namespace ordwell_test
