// Several conversions in one run of the program, and how the reading loop
// splits lines and cuts long ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/variables.h"
#include "common/settings.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

using Log = std::vector<std::string>;

// Its helpers let each run write to a differently named output file, so results from earlier runs
// can be read back and compared.
class ConvertRunsTest : public EngineTest {
 protected:
  std::string convert_text(const std::string& input, const std::string& name = "out.cfg") {
    write_file(path("in.cfg"), input);
    EXPECT_TRUE(convert(path("in.cfg"), path(name)));
    return read_file(path(name));
  }
  std::string variables_body() {
    return write_variables();
  }
  // The expected set line at the default column of 30. For cl_run, 6 characters give 24 blanks.
  static std::string set_line(const std::string& name, const std::string& value) {
    return "\tset\t\"" + name + "\"" + blanks(30 - name.size()) + "\"" + value + "\" \r\n";
  }
  void use_prefixes(const std::vector<std::string>& list) {
    ordwell::clear_prefixes(settings_.prefixes);
    // Each prefix is copied into a local string because add_prefix takes a writable char pointer.
    // ASSERT stops the test if a prefix is refused.
    for (std::string prefix : list) ASSERT_TRUE(ordwell::add_prefix(settings_.prefixes, &prefix[0]));
  }
};

TEST_F(ConvertRunsTest, EachConversionStandsAlone) {
  // A second Generate used to write the first file's settings too, and
  // generating one file again sorted the grown lists again.
  const std::string first_input =
      "exec one.cfg\r\nbind a x\r\nalias z1 \"a\"\r\nseta cg_fov 90\r\n";
  const std::string second_input =
      "unbindall\r\nexec two.cfg\r\nbind b y\r\nbind a w\r\nalias z0 b\r\nset cl_run 1\r\n";
  const std::string first = convert_text(first_input, "first.cfg");
  // The second output must hold only the second input's entries: bind a w and no trace of one.cfg,
  // z1 or cg_fov.
  const std::string second = convert_text(second_input, "second.cfg");
  const std::string expected =
      banner("CFG START") + title_line(ordwell::kDefaultIntroMessage) + kBlankLine +
      title_line("Reset Binds") + "\tunbindall \r\n" + kBlankLine +
      title_line("Exec Configs") + "\texec\t\"two.cfg\" \r\n" + kBlankLine +
      banner("BINDS") + title_line("Letters") +
      "\tbind\t\"a\"" + blanks(19) + "\"w\" \r\n" +
      "\tbind\t\"b\"" + blanks(19) + "\"y\" \r\n" + kBlankLine + kBlankLine +
      banner("CONSOLE VARIABLES") +
      title_line("Set cl_") + set_line("cl_run", "1") + kBlankLine + kBlankLine +
      banner("ALIASES") +
      "\talias\t\"z0\"" + blanks(28) + "\"b\" \r\n" + kBlankLine + end_block();
  EXPECT_EQ(second, expected);
  // Converting the first input again reproduces the first file byte for byte.
  EXPECT_EQ(convert_text(first_input, "again.cfg"), first);
}

TEST_F(ConvertRunsTest, CyclingKeysGiveTheSameFileEveryTime) {
  // +zoom and -zoom compare equal and attack sorts after both; each run
  // sorts its own fresh list, from the same byte order.
  const std::string input = "alias +zoom x\r\nalias -zoom x\r\nalias attack x\r\n";
  const std::string tail = banner("ALIASES") + "\talias\t\"-zoom\"" + blanks(25) + "\"x\" \r\n" +
                           "\talias\t\"+zoom\"" + blanks(25) + "\"x\" \r\n" + "\talias\t\"attack\"" +
                           blanks(24) + "\"x\" \r\n" + kBlankLine + end_block();
  // Three runs in one fixture must each give the same tail.
  for (int run = 0; run < 3; ++run) {
    const std::string out = convert_text(input);
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << "run " << run;
  }
}

TEST_F(ConvertRunsTest, PrefixMessageInEveryRunWhileTheListIsEmpty) {
  // The run only reads the settings: an empty list stays empty, and each run
  // says that it uses the built-in one (the window fills its list then).
  ordwell::clear_prefixes(settings_.prefixes);
  // The extra message sits between "Reading from config..." and its done message.
  const Log with_message{"Openning files...", "Done.\r\n", "Reading from config...",
                         "\r\nFailed to load prefixes, using default...", "Done.\r\n",
                         "Writing to config...", "Done.\r\n", "Closing files...",
                         "Done. Success!\r\n"};
  // Each input has a variable line (cg_fov, r_mode), and that is what triggers the message.
  for (const char* input : {"exec a.cfg\r\n// only a comment\r\ncg_fov 90\r\n", "r_mode 1\r\n"}) {
    log_.messages.clear();
    convert_text(input);
    EXPECT_EQ(log_.messages, with_message) << input;
  }
  // Reading never fills the settings list.
  EXPECT_EQ(settings_.prefixes.count, 0);
}

TEST_F(ConvertRunsTest, NoPrefixMessageWithoutVariableLines) {
  ordwell::clear_prefixes(settings_.prefixes);
  convert_text("exec a.cfg\r\nbind a x\r\nalias q w\r\n");
  // Without a variable line the run logs only the usual eight messages.
  EXPECT_EQ(log_.messages.size(), 8u);
  EXPECT_EQ(settings_.prefixes.count, 0);
}

TEST_F(ConvertRunsTest, GroupsFollowTheListOfTheirRun) {
  // The prefixes are given in an order that is not alphabetical.
  use_prefixes({"r_", "cg_"});
  const std::string out =
      convert_text("set r_gamma 2\r\nset cg_draw2d 1\r\nset cl_yaw 5\r\nset r_mode 3\r\n");
  // Groups follow the list order, r_ before cg_. r_gamma and r_mode share the r_ group, and
  // cl_yaw, whose prefix is not listed, goes to Set Others.
  EXPECT_NE(out.find(banner("CONSOLE VARIABLES") + title_line("Set r_") + set_line("r_gamma", "2") +
                     set_line("r_mode", "3") + kBlankLine + title_line("Set cg_") +
                     set_line("cg_draw2d", "1") + kBlankLine + title_line("Set Others") +
                     set_line("cl_yaw", "5") + kBlankLine),
            std::string::npos)
      << out;
}

// A line is read whole however long: a long value stays one value.
TEST_F(ConvertRunsTest, LongLineIsReadWhole) {
  // A 5306-character text: 5000 x, a blank, then 300 y.
  const std::string line = "alias long " + std::string(5000, 'x') + " " + std::string(300, 'y');
  const std::string out = convert_text(line + "\r\nbind j z\r\n");
  EXPECT_NE(out.find(banner("ALIASES") + "\talias\t\"long\"" + blanks(26) + "\"" +
                     std::string(5000, 'x') + " " + std::string(300, 'y') + "\" \r\n"),
            std::string::npos);
  // The line after the long one is still read on its own.
  EXPECT_NE(out.find(title_line("Letters") + "\tbind\t\"j\"" + blanks(19) + "\"z\" \r\n" + kBlankLine),
            std::string::npos);
}

TEST_F(ConvertRunsTest, LineOfExactlyOnePiece) {
  // With "alias long " being 11 characters, the line is exactly 4677 bytes before its LF.
  const std::string line = "alias long " + std::string(4677 - 11, 'x');
  const std::string out = convert_text(line + "\nalias b c\n");
  // The long line is read whole, and the next line starts fresh. Sorting places b before long.
  EXPECT_NE(out.find("\talias\t\"b\"" + blanks(29) + "\"c\" \r\n" + "\talias\t\"long\"" +
                     blanks(26) + "\"" + std::string(4666, 'x') + "\" \r\n"),
            std::string::npos);
}

TEST_F(ConvertRunsTest, CarriageReturnOnlyLineEnds) {
  // Every line of an old Mac file is read, also past the first 4677 bytes.
  const std::string input = "bind a x\rbind b y\r" + std::string(4677 - 18, 'q') +
                            "\rbind c z\rbind d w\r";
  const std::string out = convert_text(input);
  const std::string binds = banner("BINDS") + title_line("Letters") + "\tbind\t\"a\"" +
                            blanks(19) + "\"x\" \r\n" + "\tbind\t\"b\"" + blanks(19) +
                            "\"y\" \r\n" + "\tbind\t\"c\"" + blanks(19) + "\"z\" \r\n" +
                            "\tbind\t\"d\"" + blanks(19) + "\"w\" \r\n" + kBlankLine + kBlankLine +
                            banner("CONSOLE VARIABLES");
  EXPECT_NE(out.find(binds), std::string::npos) << out;
}

TEST_F(ConvertRunsTest, LastLineWithoutLineEnd) {
  // The final line has no line end and is still read.
  const std::string out = convert_text("bind a x\r\nbind b y");
  EXPECT_NE(out.find("\tbind\t\"b\"" + blanks(19) + "\"y\" \r\n"), std::string::npos);
}

TEST_F(ConvertRunsTest, StrayCarriageReturnEndsTheLine) {
  // The lone CR ends the alias line. " junk 1" is then read as a line of its own, with its leading
  // blank dropped, and is written in the bare variable form.
  const std::string out = convert_text("alias q fov 30\r junk 1\r\nbind a x\r\n");
  EXPECT_NE(out.find("\talias\t\"q\"" + blanks(29) + "\"fov 30\" \r\n"), std::string::npos);
  EXPECT_NE(out.find("\t\t\"junk\"" + blanks(26) + "\"1\" \r\n"), std::string::npos);
}

}  // namespace
}  // namespace ordwell_test
