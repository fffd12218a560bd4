// The conversion run's output document, its line dispatch and the shared
// writers (banner, group title, padding, exec and alias lines).
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <string>

#include "engine/binds.h"
#include "engine/conversion.h"
#include "engine/document.h"
#include "engine/output_text.h"
#include "engine/variables.h"
#include "common/settings.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {


// Adds to the engine fixture one helper that runs a whole file conversion in the fixture's
// directory. Every call overwrites the same in.cfg and out.cfg, so a test that converts several
// inputs only ever reads the latest output.
class ConvertOutputTest : public EngineTest {
 protected:
  // Converts the given input text and returns the output file's bytes.
  std::string convert_text(const std::string& input) {
    write_file(path("in.cfg"), input);
    // EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function that returns a
    // value; a failed conversion is recorded and whatever out.cfg holds is still returned.
    EXPECT_TRUE(convert(path("in.cfg"), path("out.cfg")));
    return read_file(path("out.cfg"));
  }
};

// The log of a successful run, in order. Each of the four steps logs its name and then a done
// message, and the last done message carries the success note. A run that reads a variable line
// while the prefix list is empty adds one more message, so tests compared with this list avoid
// that case.
const std::vector<std::string> kSuccessLog = {
    "Openning files...", "Done.\r\n",         "Reading from config...", "Done.\r\n",
    "Writing to config...", "Done.\r\n",      "Closing files...",       "Done. Success!\r\n"};

TEST_F(ConvertOutputTest, ExecAndAliasWithoutBindsGiveThirtyThreeLines) {
  // No bind in the file: no unbindall either, which would wipe every bind
  // of the game when the file runs.
  ordwell::clear_prefixes(settings_.prefixes);  // as on the first run of the program
  // Only an exec line and an alias line are given. The output keeps the start block for the exec,
  // the always-present BINDS and CONSOLE VARIABLES banners with nothing under them, and the
  // ALIASES section. There is no COMMANDS banner because no other command is given.
  write_file(path("in.cfg"), "exec autoexec.cfg\r\nalias zoomin fov 30\r\n");
  ASSERT_TRUE(convert(path("in.cfg"), path("out.cfg")));
  // Every written line ends in one blank before CR LF, and a blank line is a single blank. The
  // alias name is padded to the default column of 30: six characters plus 24 blanks.
  const std::string expected = std::string() +
      " \r\n"                                                           // 1
      "// ************************************* \r\n"                    // 2
      "// ** CFG START \r\n"                                            // 3
      "// ************************************* \r\n"                    // 4
      " \r\n"                                                           // 5
      "\t// " + ordwell::kDefaultIntroMessage + " \r\n"                 // 6
      " \r\n"                                                           // 7
      "\t// Exec Configs \r\n"                                          // 8
      "\texec\t\"autoexec.cfg\" \r\n"                                   // 9
      " \r\n"                                                           // 10
      " \r\n"                                                           // 11
      "// ************************************* \r\n"                    // 12
      "// ** BINDS \r\n"                                                // 13
      "// ************************************* \r\n"                    // 14
      " \r\n"                                                           // 15
      " \r\n"                                                           // 16
      " \r\n"                                                           // 17
      "// ************************************* \r\n"                    // 18
      "// ** CONSOLE VARIABLES \r\n"                                    // 19
      "// ************************************* \r\n"                    // 20
      " \r\n"                                                           // 21
      " \r\n"                                                           // 22
      " \r\n"                                                           // 23
      "// ************************************* \r\n"                    // 24
      "// ** ALIASES \r\n"                                              // 25
      "// ************************************* \r\n"                    // 26
      " \r\n"                                                           // 27
      "\talias\t\"zoomin\"                        \"fov 30\" \r\n"      // 28
      " \r\n"                                                           // 29
      " \r\n"                                                           // 30
      " \r\n"                                                           // 31
      "// End Of File \r\n"                                             // 32
      " \r\n";                                                          // 33
  // The whole file is compared byte for byte, so any stray blank or line end fails here.
  EXPECT_EQ(read_file(path("out.cfg")), expected);
  EXPECT_EQ(log_.messages, kSuccessLog);  // no prefix message: no variable line
}

// unbindall wipes every bind of the game: written only when the config has
// one, so a script of a few binds does not cost the player the others.
TEST_F(ConvertOutputTest, ResetBindsOnlyWhenTheConfigHasOne) {
  // The reset block is a group title, the unbindall line and a blank line; it comes right after
  // the start block.
  const std::string reset = title_line("Reset Binds") + "\tunbindall \r\n" + kBlankLine;
  // The start block is the banner, the intro as a group title and a blank line.
  const std::string start = banner("CFG START") + title_line(ordwell::kDefaultIntroMessage) + kBlankLine;
  // With a bind but no unbindall and no exec, the start block has nothing to hold, so the file
  // opens directly with the BINDS banner.
  EXPECT_EQ(convert_text("bind x y\r\n").substr(0, banner("BINDS").size()), banner("BINDS"));
  const std::string with_reset = convert_text("unbindall\r\nbind x y\r\n");
  EXPECT_EQ(with_reset.substr(0, start.size() + reset.size()), start + reset);
  // Also without any bind: the config still wipes the game's binds.
  const std::string reset_alone = convert_text("unbindall\r\n");
  EXPECT_EQ(reset_alone.substr(0, start.size() + reset.size()), start + reset);
  // Left out on request.
  settings_.no_unbindall = 1;
  // With no_unbindall set, the word is dropped from the output even though the input contains it.
  EXPECT_EQ(convert_text("unbindall\r\nbind x y\r\n").find("unbindall"), std::string::npos);
}

TEST_F(ConvertOutputTest, AliasLineHasTwentyFourBlanks) {
  // Guards the literal above: 30 - 6 blanks between "zoomin" and its text.
  const std::string line = ordwell_test::capture_output([](ordwell::OutputText& out) {
    // The third argument is the column; the padding is counted from the bare name without its
    // quotes, so 6 characters at column 30 gives 24 blanks.
    ordwell::write_alias_line("zoomin", "fov 30", 30, out);
  });
  EXPECT_EQ(line, "\talias\t\"zoomin\"" + blanks(24) + "\"fov 30\" \r\n");
}

TEST_F(ConvertOutputTest, SuccessfulFileRunLogsEightMessages) {
  // A single bind line is enough for a successful run.
  write_file(path("in.cfg"), "bind a b\r\n");
  EXPECT_TRUE(convert(path("in.cfg"), path("out.cfg")));
  EXPECT_EQ(log_.messages, kSuccessLog);
  EXPECT_TRUE(file_exists(path("out.cfg")));
}

// The start block with its intro stands only when it has something to hold.
TEST_F(ConvertOutputTest, EmptyInputStillGivesTheFrame) {
  // The two banners that stand even when their sections are empty, each followed by a blank line.
  const std::string middle =
      banner("BINDS") + kBlankLine + banner("CONSOLE VARIABLES") + kBlankLine;
  // With empty input the output is only the always-present banners and the end block: there is no
  // start, ALIASES or COMMANDS section.
  EXPECT_EQ(convert_text(""), middle + end_block());
  EXPECT_EQ(log_.messages, kSuccessLog);
}

TEST_F(ConvertOutputTest, NoUnbindallVariants) {
  // This switch applies to every conversion in the test, including the one with an exec line.
  settings_.no_unbindall = 1;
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
  // snprintf bounds the copy to the fixed settings buffer. The quotes are written to the output as
  // they are, with no escaping.
  std::snprintf(settings_.intro_msg, sizeof settings_.intro_msg,
                "%s", "My own \"intro\"");
  // unbindall is given only so that the start block, and with it the intro, is written.
  const std::string out = convert_text("unbindall\r\n");
  const std::string start = banner("CFG START") + "\t// My own \"intro\" \r\n \r\n";
  EXPECT_EQ(out.substr(0, start.size()), start);
}

TEST_F(ConvertOutputTest, LongestIntroMessage) {
  const std::string intro(ordwell::kMaxIntroLength, 'i');
  // The test expects the full intro back, so the settings buffer must hold kMaxIntroLength
  // characters plus the terminator for snprintf to keep it whole.
  std::snprintf(settings_.intro_msg, sizeof settings_.intro_msg, "%s",
                intro.c_str());
  const std::string out = convert_text("exec a.cfg\r\n");
  const std::string start = banner("CFG START") + "\t// " + intro + " \r\n \r\n";
  EXPECT_EQ(out.substr(0, start.size()), start);
}

// Settings are grouped and sorted; every other command keeps its place
// relative to them: before the first setting in the start block, the rest
// after all settings, in input order.
TEST_F(ConvertOutputTest, WholeDocumentOfEveryKind) {
  // The comment line and the first exec come before the first setting (bind TAB), so they go to
  // the start block. The later exec a.cfg, name and the second exec b.cfg come after settings, so
  // they land under COMMANDS in input order, and the repeated exec b.cfg is kept.
  const std::string input =
      "// a comment line\r\n"
      "exec b.cfg\r\n"
      "bind TAB +scores\r\n"
      "seta cg_fov \"100\"\r\n"
      "exec a.cfg\r\n"
      "alias zoomout \"fov 100\"\r\n"
      "name Player u\r\n"
      "skin sarge u\r\n"
      "bind 1 \"weapon 1\"\r\n"
      "alias zoomin \"fov 30\"\r\n"
      "exec b.cfg\r\n";
  // Bind keys are padded to column 20 (1 + 19, tab + 17) and lowercased (TAB becomes tab), and the
  // Numbers group comes before Other Keys. Variables are padded to column 30. skin is written with
  // an empty command word, and its trailing u follows the closing quote with no blank. Each
  // section ends with an extra blank line after its last group.
  const std::string expected =
      banner("CFG START") + title_line(ordwell::kDefaultIntroMessage) + kBlankLine +
      title_line("Exec Configs") + "\t// a comment line \r\n" + "\texec\t\"b.cfg\" \r\n" +
      kBlankLine +
      banner("BINDS") +
      title_line("Numbers") + "\tbind\t\"1\"" + blanks(19) + "\"weapon 1\" \r\n" + kBlankLine +
      title_line("Other Keys") + "\tbind\t\"tab\"" + blanks(17) + "\"+scores\" \r\n" +
      kBlankLine + kBlankLine +
      banner("CONSOLE VARIABLES") +
      title_line("Set cg_") + "\tseta\t\"cg_fov\"" + blanks(24) + "\"100\" \r\n" + kBlankLine +
      title_line("Set Others") + "\t\t\"skin\"" + blanks(26) + "\"sarge\"u \r\n" +
      kBlankLine + kBlankLine +
      banner("ALIASES") +
      "\talias\t\"zoomin\"" + blanks(24) + "\"fov 30\" \r\n" +
      "\talias\t\"zoomout\"" + blanks(23) + "\"fov 100\" \r\n" + kBlankLine +
      banner("COMMANDS") + "\texec\t\"a.cfg\" \r\n" + "\tname Player u \r\n" +
      "\texec\t\"b.cfg\" \r\n" + kBlankLine + end_block();
  EXPECT_EQ(convert_text(input), expected);
}

// Command words are matched whole and in any case: "bindlist" or "setinfo"
// are commands of their own, a word no engine knows starts the bare form.
TEST_F(ConvertOutputTest, CommandWordsMatchedWhole) {
  struct Case {
    const char* line;
    const char* written;  // a line of the output
  };
  // Only whole words are matched. bindlist, setinfo, aliasa and +vstr stay plain commands, while
  // upper or mixed case bind, set, seta and exec are recognized and written in lower case. execute
  // takes the bare variable form, with an empty command word and padding to 30 (7 + 23).
  const Case cases[] = {
      {"bindlist", "\tbindlist \r\n"},
      {"BIND Y z", "\tbind\t\"Y\"" "                   \"z\" \r\n"},
      {"Set cg_x 1", "\tset\t\"cg_x\"" "                          \"1\" \r\n"},
      {"SETA cg_x 1", "\tseta\t\"cg_x\"" "                          \"1\" \r\n"},
      {"setinfo model gign", "\tsetinfo model gign \r\n"},
      {"aliasa a b", "\taliasa a b \r\n"},
      {"Exec e.cfg", "\texec\t\"e.cfg\" \r\n"},
      {"execute e.cfg", "\t\t\"execute\"" "                       \"e.cfg\" \r\n"},
      {"vid_restart", "\tvid_restart \r\n"},
      {"+vstr a b", "\t+vstr a b \r\n"},
  };
  for (const Case& c : cases) {
    fresh();
    // Each case is converted as its own file after fresh(), so entries from earlier cases are not
    // part of the expected line.
    const std::string out = convert_text(std::string(c.line) + "\r\n");
    // Uses find rather than equality because only the one line for the case is checked. The input
    // and the whole output are streamed on failure.
    EXPECT_NE(out.find(c.written), std::string::npos) << c.line << "\n" << out;
  }
}

TEST_F(ConvertOutputTest, DroppedLinesSetNoFlags) {
  // An exec with no file, an exec followed only by a comment, an alias with no name and an alias
  // with no text are all dropped before they reach either list.
  conversion().read("exec\r\nexec // x\r\nalias\r\nalias zoomin\r\n");
  EXPECT_TRUE(conversion().exec_list().empty());
  EXPECT_TRUE(conversion().alias_list().empty());
  // An empty alias text is a definition of its own.
  fresh();
  conversion().read("alias zoomin \"\"\r\n");
  // An empty quoted text still counts as a definition, so the pair keeps an empty second member.
  EXPECT_EQ(entries_of(conversion().alias_list()), (Pairs{{"zoomin", ""}}));
}

// Every exec line runs its file again: none is merged away.
TEST_F(ConvertOutputTest, ExecLinesKeepArrivalOrder) {
  // The trailing bare exec is dropped. The repeated z.cfg stays in place, and the block runs
  // straight into the BINDS banner.
  const std::string out = convert_text("exec z.cfg\r\nexec a.cfg\r\nexec z.cfg\r\nexec\r\n");
  const std::string block = title_line("Exec Configs") +
                            "\texec\t\"z.cfg\" \r\n\texec\t\"a.cfg\" \r\n\texec\t\"z.cfg\" \r\n" +
                            kBlankLine;
  EXPECT_NE(out.find(block + banner("BINDS")), std::string::npos) << out;
}

TEST_F(ConvertOutputTest, AliasesSortedOrInArrivalOrder) {
  const std::string input = "alias +zoom a\r\nalias -zoom b\r\nalias attack c\r\n";
  // In sorted order -zoom comes before +zoom, and attack comes after both. The names are padded to
  // 30: 5 + 25 and 6 + 24.
  const std::string sorted = banner("ALIASES") + "\talias\t\"-zoom\"" + blanks(25) +
                             "\"b\" \r\n\talias\t\"+zoom\"" + blanks(25) +
                             "\"a\" \r\n\talias\t\"attack\"" + blanks(24) + "\"c\" \r\n" +
                             kBlankLine + end_block();
  std::string out = convert_text(input);
  // The output is compared from the end, because ALIASES is the last section before the end block
  // when no other command is given.
  EXPECT_EQ(out.substr(out.size() - sorted.size()), sorted);

  fresh();
  // no_sort keeps the aliases in arrival order.
  settings_.no_sort = 1;
  const std::string arrival = banner("ALIASES") + "\talias\t\"+zoom\"" + blanks(25) +
                              "\"a\" \r\n\talias\t\"-zoom\"" + blanks(25) +
                              "\"b\" \r\n\talias\t\"attack\"" + blanks(24) + "\"c\" \r\n" +
                              kBlankLine + end_block();
  out = convert_text(input);
  EXPECT_EQ(out.substr(out.size() - arrival.size()), arrival);
}

TEST_F(ConvertOutputTest, SecondAliasLineReplacesText) {
  settings_.no_sort = 1;
  // The second definition of b replaces its text but keeps b's first position ahead of a, and the
  // quotes around three are stripped.
  const std::string out = convert_text("alias b one\r\nalias a two\r\nalias b \"three\"\r\n");
  const std::string tail = banner("ALIASES") + "\talias\t\"b\"" + blanks(29) +
                           "\"three\" \r\n\talias\t\"a\"" + blanks(29) + "\"two\" \r\n" +
                           kBlankLine + end_block();
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST_F(ConvertOutputTest, EveryLineEndEndsALine) {
  // LF alone (Linux editors), CR alone (old Mac editors) and CR LF read
  // alike: unquoted values never carry a line end into the output.
  const std::string expected_binds = title_line("Letters") + "\tbind\t\"a\"" + blanks(19) +
                                     "\"x\" \r\n" + "\tbind\t\"b\"" + blanks(19) + "\"y\" \r\n" +
                                     kBlankLine;
  // The aliases come out sorted, q before z, and the unquoted two-word text fov 30 stays one
  // value.
  const std::string expected_aliases = banner("ALIASES") + "\talias\t\"q\"" + blanks(29) +
                                       "\"w\" \r\n" + "\talias\t\"z\"" + blanks(29) +
                                       "\"fov 30\" \r\n";
  for (const char* end : {"\n", "\r", "\r\n"}) {
    const std::string e = end;
    // The same four lines are joined by each kind of line end. Both the unquoted x and the quoted
    // "y" are written quoted.
    const std::string out =
        convert_text("alias z fov 30" + e + "bind a x" + e + "bind b \"y\"" + e + "alias q \"w\"" + e);
    EXPECT_NE(out.find(expected_binds), std::string::npos) << out;
    EXPECT_NE(out.find(expected_aliases), std::string::npos) << out;
  }
}

TEST_F(ConvertOutputTest, CommandWordsInAnyCase) {
  settings_.no_sort = 1;
  // Command words come out lowercased, and set and seta stay as given on each line. The key MOUSE2
  // is lowered to mouse2 under Mouse, but the variable Name keeps its case under Set Others.
  // cg_fov goes to Set cg_ whatever command word it had.
  const std::string out = convert_text(
      "EXEC x.cfg\r\nBIND MOUSE2 +moveup\r\nSet cg_fov 90\r\nAlias a b\r\nSETA Name x\r\n");
  const std::string expected =
      banner("CFG START") + title_line(ordwell::kDefaultIntroMessage) + kBlankLine +
      title_line("Exec Configs") + "\texec\t\"x.cfg\" \r\n" + kBlankLine + banner("BINDS") +
      title_line("Mouse") + "\tbind\t\"mouse2\"" + blanks(14) + "\"+moveup\" \r\n" + kBlankLine +
      kBlankLine + banner("CONSOLE VARIABLES") + title_line("Set cg_") + "\tset\t\"cg_fov\"" +
      blanks(24) + "\"90\" \r\n" + kBlankLine + title_line("Set Others") + "\tseta\t\"Name\"" +
      blanks(26) + "\"x\" \r\n" + kBlankLine + kBlankLine + banner("ALIASES") + "\talias\t\"a\"" +
      blanks(29) + "\"b\" \r\n" + kBlankLine + end_block();
  EXPECT_EQ(out, expected);
}

TEST_F(ConvertOutputTest, EncodingMarks) {
  // PowerShell's ">" writes UTF-16 LE with its mark; some editors BE or a
  // UTF-8 mark. All read as their text.
  const std::string tail = banner("BINDS") + title_line("Letters") + "\tbind\t\"a\"" + blanks(19) +
                           "\"caf\xC3\xA9\" \r\n" + kBlankLine;
  // Both UTF-16 inputs hold the same 15 characters as the UTF-8 line, in opposite byte orders.
  // Their é is written as UTF-8, and no mark reaches the output.
  const std::string le = std::string("\xFF\xFE", 2) +
                         std::string("b\0i\0n\0d\0 \0a\0 \0\"\0c\0a\0f\0\xE9\0\"\0\r\0\n\0", 30);
  const std::string be = std::string("\xFE\xFF", 2) +
                         std::string("\0b\0i\0n\0d\0 \0a\0 \0\"\0c\0a\0f\0\xE9\0\"\0\r\0\n", 30);
  const std::string utf8 = "\xEF\xBB\xBF" "bind a \"caf\xC3\xA9\"\r\n";
  // No exec or unbindall is given, so in each case the BINDS banner must open directly onto the
  // Letters group.
  for (const std::string& input : {le, be, utf8}) {
    const std::string out = convert_text(input);
    EXPECT_NE(out.find(tail), std::string::npos) << out;
  }
}

TEST_F(ConvertOutputTest, SectionHeaderAndGroupTitle) {
  // A section header is a blank line, a star line, the name after "** ", another star line and a
  // blank line.
  EXPECT_EQ(capture_output([](ordwell::OutputText& out) {
              ordwell::write_section_header("BINDS", out);
            }),
            " \r\n// ************************************* \r\n// ** BINDS \r\n"
            "// ************************************* \r\n \r\n");
  EXPECT_EQ(capture_output([](ordwell::OutputText& out) {
              ordwell::write_group_title("Set cg_", out);
            }),
            "\t// Set cg_ \r\n");
  EXPECT_EQ(capture_output([](ordwell::OutputText& out) {
              ordwell::write_exec_line("autoexec.cfg", out);
            }),
            "\texec\t\"autoexec.cfg\" \r\n");
}

TEST_F(ConvertOutputTest, Padding) {
  struct Case {
    std::size_t length;
    int32_t column;
    std::size_t blanks;
  };
  // The column is capped at 1024. A text shorter than the column gets column minus length blanks,
  // one that ends exactly at the column gets none, and a longer text or a negative column gets
  // one. For example, 24 at INT32_MAX gives 1024 - 24 = 1000, and 2000 at INT32_MAX gives 1.
  const Case cases[] = {
      {5, 30, 25},        {0, 30, 30},         {29, 30, 1},     {30, 30, 0},
      {31, 30, 1},        {4677, 30, 1},       {0, 0, 0},       {3, 0, 1},
      {3, -5, 1},         {0, -1, 1},          {5, INT32_MIN, 1}, {0, INT32_MIN, 1},
      {5, INT32_MIN + 2, 1}, {1, 100, 99},
      // Wider columns would write that many blanks on every line.
      {0, 1024, 1024},    {0, 1025, 1024},     {24, INT32_MAX, 1000}, {2000, INT32_MAX, 1},
  };
  for (const Case& c : cases) {
    const std::string written = capture_output([&](ordwell::OutputText& out) {
      ordwell::write_padding(c.length, c.column, out);
    });
    EXPECT_EQ(written, blanks(c.blanks)) << "length " << c.length << " column " << c.column;
  }
}

TEST_F(ConvertOutputTest, AliasPaddingAtTheColumn) {
  const std::string name30(30, 'n');
  const std::string name31(31, 'n');
  // Writes the line at the column held in settings, so changing blanks_aliases changes the next
  // line built.
  const auto line = [this](const std::string& name) {
    return capture_output([&](ordwell::OutputText& out) {
      ordwell::write_alias_line(name.c_str(), "t", settings_.blanks_aliases, out);
    });
  };
  // A 30-character name reaches the column exactly, so the two quoted parts touch with no blank
  // between them.
  EXPECT_EQ(line(name30), "\talias\t\"" + name30 + "\"\"t\" \r\n");
  EXPECT_EQ(line(name31), "\talias\t\"" + name31 + "\" \"t\" \r\n");
  // The default alias column is 30: 5 + 25.
  EXPECT_EQ(line("abcde"), "\talias\t\"abcde\"" + blanks(25) + "\"t\" \r\n");
  settings_.blanks_aliases = 0;
  EXPECT_EQ(line("abcde"), "\talias\t\"abcde\" \"t\" \r\n");
  settings_.blanks_aliases = -7;
  // A negative column falls back to one separating blank.
  EXPECT_EQ(line("a"), "\talias\t\"a\" \"t\" \r\n");
}

// The document handed over in pieces is the document written whole: the
// pieces join to the same bytes, all but the last are full, and the count
// returned is theirs.
TEST_F(ConvertOutputTest, DocumentInPiecesIsTheWholeDocument) {
  // Records every piece in the order it is handed over, so the pieces can be joined and measured
  // afterwards.
  struct Pieces : ordwell::OutputSink {
    std::vector<std::string> taken;
    void take(std::string_view piece) override { taken.emplace_back(piece); }
  };
  struct Case {
    const char* name;
    std::string input;
    std::size_t least_pieces;
  };
  // 6000 rounds give 12,000 settings, one seta and one bind each. Every tenth round also adds an
  // alias and a plain echo command, so every section is filled.
  std::string large = "// kept above the first bind\r\nunbindall\r\nexec autoexec.cfg\r\n";
  for (int i = 0; i < 6000; ++i) {
    const std::string n = std::to_string(i);
    large += "seta cg_v" + n + " \"" + n + "\" // value " + n + "\r\nbind K" + n + " \"say " + n + "\"\r\n";
    if (i % 10 == 0) large += "alias a" + n + " \"echo " + n + "\"\r\necho " + n + "\r\n";
  }
  const Case cases[] = {{"empty", "", 1}, {"one bind", "bind x y\r\n", 1}, {"12,000 settings", large, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ordwell::NullLog log;
    // Two separate conversions read the same input with the same settings. One writes to a string
    // and the other writes in pieces to the sink.
    ordwell::Conversion whole(settings_, log);
    whole.read(c.input);
    const std::string expected = whole.write();
    ordwell::Conversion in_pieces(settings_, log);
    in_pieces.read(c.input);
    Pieces sink;
    const std::size_t size = in_pieces.write(sink);
    std::string joined;
    for (std::size_t i = 0; i < sink.taken.size(); ++i) {
      // Every piece except the last must hold at least kOutputPieceBytes; the last may be shorter.
      if (i + 1 < sink.taken.size()) {
        EXPECT_GE(sink.taken[i].size(), ordwell::kOutputPieceBytes) << i;
      }
      joined += sink.taken[i];
    }
    EXPECT_EQ(joined, expected);
    EXPECT_EQ(size, expected.size());
    EXPECT_GE(sink.taken.size(), c.least_pieces);
  }
}

}  // namespace
}  // namespace ordwell_test
