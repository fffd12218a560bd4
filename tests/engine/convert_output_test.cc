// The conversion run's output document, its line dispatch and the shared
// writers (banner, group title, padding, exec and alias lines).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/binds.h"
#include "engine/convert.h"
#include "engine/variables.h"
#include "options/settings.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

using ordwell::convert_state;

class ConvertOutputTest : public EngineTest {
 protected:
  // Converts the given input text and returns the output file's bytes.
  std::string convert_text(const std::string& input) {
    write_file(path("in.cfg"), input);
    EXPECT_TRUE(convert(path("in.cfg"), path("out.cfg")));
    return read_file(path("out.cfg"));
  }
};

const std::vector<std::string> kSuccessLog = {
    "Openning files...", "Done.\r\n",         "Reading from config...", "Done.\r\n",
    "Writing to config...", "Done.\r\n",      "Closing files...",       "Done. Success!\r\n"};

TEST_F(ConvertOutputTest, ExampleOfThirtySixLines) {
  ordwell::clear_prefixes();  // as on the first run of the program
  write_file(path("in.cfg"), "exec autoexec.cfg\r\nalias zoomin fov 30\r\n");
  ASSERT_TRUE(convert(path("in.cfg"), path("out.cfg")));
  const std::string expected = std::string() +
      " \r\n"                                                           // 1
      "// ************************************* \r\n"                    // 2
      "// ** CFG START \r\n"                                            // 3
      "// ************************************* \r\n"                    // 4
      " \r\n"                                                           // 5
      "\t// " + ordwell::kDefaultIntroMessage + " \r\n"                 // 6
      " \r\n"                                                           // 7
      "\t// Reset Binds \r\n"                                           // 8
      "\tunbindall \r\n"                                                // 9
      " \r\n"                                                           // 10
      "\t// Exec Configs \r\n"                                          // 11
      "\texec\t\"autoexec.cfg\" \r\n"                                   // 12
      " \r\n"                                                           // 13
      " \r\n"                                                           // 14
      "// ************************************* \r\n"                    // 15
      "// ** BINDS \r\n"                                                // 16
      "// ************************************* \r\n"                    // 17
      " \r\n"                                                           // 18
      " \r\n"                                                           // 19
      " \r\n"                                                           // 20
      "// ************************************* \r\n"                    // 21
      "// ** CONSOLE VARIABLES \r\n"                                    // 22
      "// ************************************* \r\n"                    // 23
      " \r\n"                                                           // 24
      " \r\n"                                                           // 25
      " \r\n"                                                           // 26
      "// ************************************* \r\n"                    // 27
      "// ** ALIASES \r\n"                                              // 28
      "// ************************************* \r\n"                    // 29
      " \r\n"                                                           // 30
      "\talias\t\"zoomin\"                        \"fov 30\" \r\n"      // 31
      " \r\n"                                                           // 32
      " \r\n"                                                           // 33
      " \r\n"                                                           // 34
      "// End Of File \r\n"                                             // 35
      " \r\n";                                                          // 36
  EXPECT_EQ(read_file(path("out.cfg")), expected);
  EXPECT_EQ(log_.messages, kSuccessLog);  // no prefix note: no variable line
}

TEST_F(ConvertOutputTest, AliasLineHasTwentyFourBlanks) {
  // Guards the literal above: 30 - 6 blanks between "zoomin" and its text.
  const std::string line = ordwell_test::capture_output([](ordwell::OutputFile& out) {
    ordwell::write_alias_line("zoomin", "fov 30", &out);
  });
  EXPECT_EQ(line, "\talias\t\"zoomin\"" + blanks(24) + "\"fov 30\" \r\n");
}

TEST_F(ConvertOutputTest, EmptyInputStillGivesTheFrame) {
  const std::string start = banner("CFG START") + title_line(ordwell::kDefaultIntroMessage) +
                            kBlankLine + title_line("Reset Binds") + "\tunbindall \r\n" +
                            kBlankLine;
  const std::string middle =
      banner("BINDS") + kBlankLine + banner("CONSOLE VARIABLES") + kBlankLine;
  EXPECT_EQ(convert_text(""), start + middle + end_block());
  EXPECT_EQ(log_.messages, kSuccessLog);
}

TEST_F(ConvertOutputTest, NoUnbindallVariants) {
  ordwell::settings().no_unbindall = 1;
  const std::string middle =
      banner("BINDS") + kBlankLine + banner("CONSOLE VARIABLES") + kBlankLine;
  // No exec line: the file begins with the BINDS banner.
  EXPECT_EQ(convert_text("\r\n"), middle + end_block());
  // With an exec line: intro and Exec Configs, no Reset Binds.
  EXPECT_EQ(convert_text("exec a.cfg\r\n"),
            banner("CFG START") + title_line(ordwell::kDefaultIntroMessage) + kBlankLine +
                title_line("Exec Configs") + "\texec\t\"a.cfg\" \r\n" + kBlankLine + middle +
                end_block());
}

TEST_F(ConvertOutputTest, IntroMessageFromSettings) {
  std::snprintf(ordwell::settings().intro_msg, sizeof ordwell::settings().intro_msg,
                "%s", "My own \"intro\"");
  const std::string out = convert_text("");
  const std::string start = banner("CFG START") + "\t// My own \"intro\" \r\n \r\n";
  EXPECT_EQ(out.substr(0, start.size()), start);
}

TEST_F(ConvertOutputTest, LongestIntroMessage) {
  const std::string intro(ordwell::kMaxIntroLength, 'i');
  std::snprintf(ordwell::settings().intro_msg, sizeof ordwell::settings().intro_msg, "%s",
                intro.c_str());
  const std::string out = convert_text("");
  const std::string start = banner("CFG START") + "\t// " + intro + " \r\n \r\n";
  EXPECT_EQ(out.substr(0, start.size()), start);
}

TEST_F(ConvertOutputTest, WholeDocumentOfEveryKind) {
  const std::string input =
      "// a comment line\r\n"
      "exec b.cfg\r\n"
      "bind TAB +scores\r\n"
      "seta cg_fov \"100\"\r\n"
      "exec a.cfg\r\n"
      "alias -zoom \"fov 100\"\r\n"
      "name Player u\r\n"
      "bind 1 \"weapon 1\"\r\n"
      "alias +zoom \"fov 30\"\r\n"
      "exec b.cfg\r\n";
  const std::string expected =
      banner("CFG START") + title_line(ordwell::kDefaultIntroMessage) + kBlankLine +
      title_line("Reset Binds") + "\tunbindall \r\n" + kBlankLine +
      title_line("Exec Configs") + "\texec\t\"b.cfg\" \r\n" + "\texec\t\"a.cfg\" \r\n" +
      kBlankLine +
      banner("BINDS") +
      title_line("Numbers") + "\tbind\t\"1\"" + blanks(19) + "\"weapon 1\" \r\n" + kBlankLine +
      title_line("Other Keys") + "\tbind\t\"tab\"" + blanks(17) + "\"+scores\" \r\n" +
      kBlankLine + kBlankLine +
      banner("CONSOLE VARIABLES") +
      title_line("Set cg_") + "\tset\t\"cg_fov\"" + blanks(24) + "\"100\" \r\n" + kBlankLine +
      title_line("Set Others") + "\tset\t\"name\"" + blanks(26) + "\"Player\"u \r\n" +
      kBlankLine + kBlankLine +
      banner("ALIASES") +
      "\talias\t\"-zoom\"" + blanks(25) + "\"fov 100\" \r\n" +
      "\talias\t\"+zoom\"" + blanks(25) + "\"fov 30\" \r\n" + kBlankLine + end_block();
  EXPECT_EQ(convert_text(input), expected);
}

TEST_F(ConvertOutputTest, DispatchByTheFirstTokensBeginning) {
  ordwell::settings().no_sort = 1;
  const char* const lines[] = {
      "bindlist",             // a bind line without key: dropped
      "binds K v",            // any word that begins with bind
      "BIND x y",             // not recognised: a whole-line variable
      "setenv X 1",           // a set-family word
      "Set cg_x 1",           // not recognised
      "execute e.cfg",        // an exec line
      "exec",                 // no name: dropped
      "exec \"\"",            // empty name: dropped
      "aliases al1 text",     // an alias line
      "alias noText",         // no text: dropped
      "alias \"\" x",         // no name: dropped
      "alias al2 \"\"",       // empty text: dropped
      "alias al3    spaced  out  ",
      "alias al4 fov \"30\"",    // a quote later in the line: the next token
      "   ",
  };
  for (const char* line : lines) ordwell::dispatch_line(line);

  EXPECT_EQ(entries_of(ordwell::bind_state().lists[static_cast<int>(ordwell::KeyCategory::kLetters)]),
            (Pairs{{"k", "v"}}));
  EXPECT_EQ(entries_of(ordwell::variable_state().others),
            (Pairs{{"BIND", "\xFF" "y\xFF" "x"}, {"X", "\xFE" "1"}, {"Set", "\xFF" "1\xFF" "cg_x"}}));
  EXPECT_EQ(entries_of(convert_state().exec_list), (Pairs{{"e.cfg", "0"}}));
  EXPECT_TRUE(convert_state().exec_seen);
  EXPECT_EQ(entries_of(convert_state().alias_list),
            (Pairs{{"al1", "text"}, {"al3", "spaced  out  "}, {"al4", "fov"}}));
  EXPECT_TRUE(convert_state().alias_seen);
}

TEST_F(ConvertOutputTest, DroppedLinesSetNoFlags) {
  for (const char* line : {"exec", "exec // x", "alias", "alias zoomin", "alias zoomin \"\""}) {
    ordwell::dispatch_line(line);
  }
  EXPECT_FALSE(convert_state().exec_seen);
  EXPECT_FALSE(convert_state().alias_seen);
  EXPECT_TRUE(convert_state().exec_list.empty());
  EXPECT_TRUE(convert_state().alias_list.empty());
}

TEST_F(ConvertOutputTest, ExecLinesKeepArrivalOrderAndMerge) {
  const std::string out = convert_text("exec z.cfg\r\nexec a.cfg\r\nexec z.cfg\r\nexec\r\n");
  const std::string block =
      title_line("Exec Configs") + "\texec\t\"z.cfg\" \r\n\texec\t\"a.cfg\" \r\n" + kBlankLine;
  EXPECT_NE(out.find(block + banner("BINDS")), std::string::npos) << out;
}

TEST_F(ConvertOutputTest, AliasesSortedOrInArrivalOrder) {
  const std::string input = "alias +zoom a\r\nalias -zoom b\r\nalias attack c\r\n";
  const std::string sorted = banner("ALIASES") + "\talias\t\"-zoom\"" + blanks(25) +
                             "\"b\" \r\n\talias\t\"+zoom\"" + blanks(25) +
                             "\"a\" \r\n\talias\t\"attack\"" + blanks(24) + "\"c\" \r\n" +
                             kBlankLine + end_block();
  std::string out = convert_text(input);
  EXPECT_EQ(out.substr(out.size() - sorted.size()), sorted);

  ordwell::reset_engine_state();
  ordwell::settings().no_sort = 1;
  const std::string arrival = banner("ALIASES") + "\talias\t\"+zoom\"" + blanks(25) +
                              "\"a\" \r\n\talias\t\"-zoom\"" + blanks(25) +
                              "\"b\" \r\n\talias\t\"attack\"" + blanks(24) + "\"c\" \r\n" +
                              kBlankLine + end_block();
  out = convert_text(input);
  EXPECT_EQ(out.substr(out.size() - arrival.size()), arrival);
}

TEST_F(ConvertOutputTest, SecondAliasLineReplacesText) {
  ordwell::settings().no_sort = 1;
  const std::string out = convert_text("alias b one\r\nalias a two\r\nalias b \"three\"\r\n");
  const std::string tail = banner("ALIASES") + "\talias\t\"b\"" + blanks(29) +
                           "\"three\" \r\n\talias\t\"a\"" + blanks(29) + "\"two\" \r\n" +
                           kBlankLine + end_block();
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST_F(ConvertOutputTest, LineFeedOnlyFile) {
  // Tokens read normally; an unquoted value keeps its line feed.
  const std::string out =
      convert_text("alias z fov 30\nbind a x\nbind b \"y\"\nalias q \"w\"\n");
  EXPECT_NE(out.find(title_line("Letters") + "\tbind\t\"a\"" + blanks(19) + "\"x\n\" \r\n" +
                     "\tbind\t\"b\"" + blanks(19) + "\"y\" \r\n" + kBlankLine),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(banner("ALIASES") + "\talias\t\"q\"" + blanks(29) + "\"w\" \r\n" +
                     "\talias\t\"z\"" + blanks(29) + "\"fov 30\n\" \r\n"),
            std::string::npos)
      << out;
}

TEST_F(ConvertOutputTest, SectionHeaderAndGroupTitle) {
  EXPECT_EQ(capture_output([](ordwell::OutputFile& out) {
              ordwell::write_section_header("BINDS", out);
            }),
            " \r\n// ************************************* \r\n// ** BINDS \r\n"
            "// ************************************* \r\n \r\n");
  EXPECT_EQ(capture_output([](ordwell::OutputFile& out) {
              ordwell::write_group_title("Set cg_", out);
            }),
            "\t// Set cg_ \r\n");
  EXPECT_EQ(capture_output([](ordwell::OutputFile& out) {
              ordwell::write_exec_line("autoexec.cfg", "ignored", &out);
            }),
            "\texec\t\"autoexec.cfg\" \r\n");
}

TEST_F(ConvertOutputTest, Padding) {
  struct Case {
    std::size_t length;
    int32_t column;
    std::size_t blanks;
  };
  const Case cases[] = {
      {5, 30, 25},        {0, 30, 30},         {29, 30, 1},     {30, 30, 0},
      {31, 30, 1},        {4677, 30, 1},       {0, 0, 0},       {3, 0, 1},
      {3, -5, 1},         {0, -1, 1},          {5, INT32_MIN, 1}, {0, INT32_MIN, 1},
      {5, INT32_MIN + 2, 1}, {1, 100, 99},
  };
  for (const Case& c : cases) {
    const std::string written = capture_output([&](ordwell::OutputFile& out) {
      ordwell::write_padding(c.length, c.column, out);
    });
    EXPECT_EQ(written, blanks(c.blanks)) << "length " << c.length << " column " << c.column;
  }
}

TEST_F(ConvertOutputTest, AliasPaddingAtTheColumn) {
  const std::string name30(30, 'n');
  const std::string name31(31, 'n');
  const auto line = [](const std::string& name) {
    return capture_output([&](ordwell::OutputFile& out) {
      ordwell::write_alias_line(name.c_str(), "t", &out);
    });
  };
  EXPECT_EQ(line(name30), "\talias\t\"" + name30 + "\"\"t\" \r\n");
  EXPECT_EQ(line(name31), "\talias\t\"" + name31 + "\" \"t\" \r\n");
  EXPECT_EQ(line("abcde"), "\talias\t\"abcde\"" + blanks(25) + "\"t\" \r\n");
  ordwell::settings().blanks_aliases = 0;
  EXPECT_EQ(line("abcde"), "\talias\t\"abcde\" \"t\" \r\n");
  ordwell::settings().blanks_aliases = -7;
  EXPECT_EQ(line("a"), "\talias\t\"a\" \"t\" \r\n");
}

}  // namespace
}  // namespace ordwell_test
