// Several conversions in one run of the program, and how the reading loop
// cuts long lines and lines without line feeds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/convert.h"
#include "engine/variables.h"
#include "options/settings.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

using Log = std::vector<std::string>;

class ConvertRunsTest : public EngineTest {
 protected:
  std::string convert_text(const std::string& input, const std::string& name = "out.cfg") {
    write_file(path("in.cfg"), input);
    EXPECT_TRUE(convert(path("in.cfg"), path(name)));
    return read_file(path(name));
  }
  std::string variables_body() {
    return capture_output([](ordwell::OutputFile& out) { ordwell::write_variables(out); });
  }
  static std::string set_line(const std::string& name, const std::string& value) {
    return "\tset\t\"" + name + "\"" + blanks(30 - name.size()) + "\"" + value + "\" \r\n";
  }
  void use_prefixes(const std::vector<std::string>& list) {
    ordwell::clear_prefixes();
    for (std::string prefix : list) ASSERT_TRUE(ordwell::add_prefix(&prefix[0]));
  }
};

TEST_F(ConvertRunsTest, SecondOutputHoldsBothInputs) {
  convert_text("bind a x\r\nexec one.cfg\r\nalias z1 \"a\"\r\nseta cg_fov 90\r\n", "first.cfg");
  const std::string second = convert_text(
      "bind b y\r\nbind A w\r\nexec two.cfg\r\nalias z0 b\r\nexec one.cfg\r\ncl_run 1\r\n",
      "second.cfg");
  const std::string expected =
      banner("CFG START") + title_line(ordwell::kDefaultIntroMessage) + kBlankLine +
      title_line("Reset Binds") + "\tunbindall \r\n" + kBlankLine +
      title_line("Exec Configs") + "\texec\t\"one.cfg\" \r\n\texec\t\"two.cfg\" \r\n" +
      kBlankLine +
      banner("BINDS") + title_line("Letters") +
      "\tbind\t\"a\"" + blanks(19) + "\"w\" \r\n" +
      "\tbind\t\"b\"" + blanks(19) + "\"y\" \r\n" + kBlankLine + kBlankLine +
      banner("CONSOLE VARIABLES") +
      title_line("Set cg_") + set_line("cg_fov", "90") + kBlankLine +
      title_line("Set cl_") + set_line("cl_run", "1") + kBlankLine + kBlankLine +
      banner("ALIASES") +
      "\talias\t\"z0\"" + blanks(28) + "\"b\" \r\n" +
      "\talias\t\"z1\"" + blanks(28) + "\"a\" \r\n" + kBlankLine + end_block();
  EXPECT_EQ(second, expected);
}

// The sort rearranges the stored list, so a later conversion starts from the
// sorted order; for the equal pair +zoom/-zoom that flips it back.
TEST_F(ConvertRunsTest, SortedOrderCarriesIntoTheNextConversion) {
  const auto aliases = [](const char* a, const char* b, const char* c) {
    return banner("ALIASES") + "\talias\t\"" + a + "\"" + blanks(30 - std::strlen(a)) +
           "\"x\" \r\n" + "\talias\t\"" + b + "\"" + blanks(30 - std::strlen(b)) +
           "\"x\" \r\n" + "\talias\t\"" + c + "\"" + blanks(30 - std::strlen(c)) +
           "\"x\" \r\n" + kBlankLine + end_block();
  };
  std::string out = convert_text("alias +zoom x\r\nalias -zoom x\r\nalias attack x\r\n");
  std::string tail = aliases("-zoom", "+zoom", "attack");
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  out = convert_text("");
  tail = aliases("+zoom", "-zoom", "attack");
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST_F(ConvertRunsTest, PrefixNoteLoggedOnceAcrossConversions) {
  ordwell::clear_prefixes();
  convert_text("exec a.cfg\r\n// only a comment\r\ncg_fov 90\r\n");
  EXPECT_EQ(log_.messages,
            (Log{"Openning files...", "Done.\r\n", "Reading from config...",
                 "\r\nFailed to load prefixes, using default...", "Done.\r\n",
                 "Writing to config...", "Done.\r\n", "Closing files...",
                 "Done. Success!\r\n"}));
  EXPECT_EQ(ordwell::settings().prefixes.count, 18);
  log_.messages.clear();
  convert_text("r_mode 1\r\n");
  EXPECT_EQ(log_.messages.size(), 8u);
  EXPECT_EQ(log_.messages[3], "Done.\r\n");
}

TEST_F(ConvertRunsTest, NoPrefixNoteWithoutVariableLines) {
  ordwell::clear_prefixes();
  convert_text("exec a.cfg\r\nbind a x\r\nalias q w\r\n");
  EXPECT_EQ(log_.messages.size(), 8u);
  EXPECT_EQ(ordwell::settings().prefixes.count, 0);
}

// Groups belong to positions of the prefix list, not to the prefix texts.
TEST_F(ConvertRunsTest, PrefixListChangedBetweenConversions) {
  convert_text("seta cg_fov 90\r\nseta cl_run 1\r\nseta r_mode 3\r\nseta name x\r\n");
  use_prefixes({"r_", "cg_"});
  convert_text("seta r_gamma 2\r\nseta cg_draw2d 1\r\nseta cl_yaw 5\r\n");
  EXPECT_EQ(variables_body(),
            title_line("Set r_") + set_line("cg_fov", "90") + set_line("r_gamma", "2") +
                kBlankLine + title_line("Set cg_") + set_line("cg_draw2d", "1") +
                set_line("cl_run", "1") + kBlankLine + title_line("Set Others") +
                set_line("cl_yaw", "5") + set_line("name", "x") + kBlankLine);

  // r_mode went to position 4 in the first run; it shows again once the list
  // reaches that position.
  use_prefixes({"r_", "cg_", "x_", "y_", "z_"});
  convert_text("");
  EXPECT_EQ(variables_body(),
            title_line("Set r_") + set_line("cg_fov", "90") + set_line("r_gamma", "2") +
                kBlankLine + title_line("Set cg_") + set_line("cg_draw2d", "1") +
                set_line("cl_run", "1") + kBlankLine + title_line("Set z_") +
                set_line("r_mode", "3") + kBlankLine + title_line("Set Others") +
                set_line("cl_yaw", "5") + set_line("name", "x") + kBlankLine);
}

TEST_F(ConvertRunsTest, LongLineIsDispatchedInPieces) {
  // 5000 bytes before CR LF: a piece of 4677 bytes, then one of 323.
  const std::string first = "alias long " + std::string(4677 - 11, 'x');
  const std::string second = "bind k " + std::string(323 - 7, 'y');
  ASSERT_EQ((first + second).size(), 5000u);
  const std::string out = convert_text(first + second + "\r\nbind j z\r\n");
  EXPECT_NE(out.find(title_line("Letters") + "\tbind\t\"j\"" + blanks(19) + "\"z\" \r\n" +
                     "\tbind\t\"k\"" + blanks(19) + "\"" + std::string(316, 'y') + "\" \r\n"),
            std::string::npos);
  EXPECT_NE(out.find(banner("ALIASES") + "\talias\t\"long\"" + blanks(26) + "\"" +
                     std::string(4666, 'x') + "\" \r\n"),
            std::string::npos);
}

TEST_F(ConvertRunsTest, LineOfExactlyOnePiece) {
  // 4677 bytes and then the line feed: the line feed arrives as a piece of
  // its own, which holds no token.
  const std::string line = "alias long " + std::string(4677 - 11, 'x');
  const std::string out = convert_text(line + "\nalias b c\n");
  EXPECT_NE(out.find("\talias\t\"long\"" + blanks(26) + "\"" + std::string(4666, 'x') +
                     "\" \r\n"),
            std::string::npos);
  EXPECT_NE(out.find("\talias\t\"b\"" + blanks(29) + "\"c\n\" \r\n"), std::string::npos);
}

TEST_F(ConvertRunsTest, CarriageReturnOnlyLineEnds) {
  // Without line feeds the file is read in pieces of 4677 bytes, and only the
  // text before each piece's first CR is dispatched.
  const std::string input = "bind a x\rbind b y\r" + std::string(4677 - 18, 'q') +
                            "bind c z\rbind d w\r";
  const std::string out = convert_text(input);
  const std::string binds = banner("BINDS") + title_line("Letters") + "\tbind\t\"a\"" +
                            blanks(19) + "\"x\" \r\n" + "\tbind\t\"c\"" + blanks(19) +
                            "\"z\" \r\n" + kBlankLine + kBlankLine + banner("CONSOLE VARIABLES");
  EXPECT_NE(out.find(binds), std::string::npos) << out;
}

TEST_F(ConvertRunsTest, LastLineWithoutLineEnd) {
  const std::string out = convert_text("bind a x\r\nbind b y");
  EXPECT_NE(out.find("\tbind\t\"b\"" + blanks(19) + "\"y\" \r\n"), std::string::npos);
}

TEST_F(ConvertRunsTest, StrayCarriageReturnCutsTheLine) {
  const std::string out = convert_text("alias q fov 30\r junk\r\nbind a x\r\n");
  EXPECT_NE(out.find("\talias\t\"q\"" + blanks(29) + "\"fov 30\" \r\n"), std::string::npos);
}

}  // namespace
}  // namespace ordwell_test
