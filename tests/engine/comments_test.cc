// The player's comments stay with their settings: at the end of an entry's
// line, above it, at the top of the start block, or in the "Comments" group
// when nothing they stood above is kept. Tidying again duplicates none.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/settings.h"
#include "engine/conversion.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

std::string tidy(const std::string& input, const ordwell::Settings& settings) {
  return ordwell::convert_text(input, settings).output;
}

// The settings of a first start: default columns, built-in prefixes.
ordwell::Settings defaults() {
  ordwell::Settings settings;
  ordwell::apply_default_options(settings);
  return settings;
}

struct CommentCase {
  const char* what;
  const char* input;
  std::string expected;  // a run of whole lines of the output
};

const std::string kStart = banner("CFG START") + title_line(ordwell::kDefaultIntroMessage) + kBlankLine;

TEST(Comments, StayWithTheirSettings) {
  const CommentCase cases[] = {
      {"a trailing comment stays after the value",
       "seta cg_fov \"110\" // wider for rail\n",
       title_line("Set cg_") + "\tseta\t\"cg_fov\"" + blanks(24) + "\"110\" // wider for rail \r\n"},
      {"comment lines directly above travel with the entry",
       "bind z y\n// my fire key\n// (mouse)\nbind MOUSE1 +attack\n",
       title_line("Mouse") + "\t// my fire key \r\n\t// (mouse) \r\n\tbind\t\"mouse1\"" + blanks(14) +
           "\"+attack\" \r\n"},
      {"a comment set apart from the first command stays at the top",
       "// my config\n\nbind x y\n",
       kStart + "\t// my config \r\n" + kBlankLine + banner("BINDS")},
      {"a comment above nothing goes to the Comments group",
       "bind x y\n// the end\n",
       kStart + title_line("Comments") + "\t// the end \r\n" + kBlankLine + banner("BINDS")},
      {"a comment above a line that is left out is kept too",
       "seta a 1\n// why\nbind x\n",
       kStart + title_line("Comments") + "\t// why \r\n" + kBlankLine + banner("BINDS")},
      {"a replaced value keeps the comments of both lines, in input order",
       "seta a 1 // first\nset b 3\nseta A 2 // second\n",
       "\tseta\t\"a\"" + blanks(29) + "\"2\" // first // second \r\n"},
      {"a /* */ comment on its own lines is kept as written",
       "/* block\n   more */\nbind x y\n",
       title_line("Letters") + "\t/* block \r\n\tmore */ \r\n\tbind\t\"x\"" + blanks(19) + "\"y\" \r\n"},
      {"a line of nothing but \";\" sets a comment apart like a blank line",
       "// about x\n ; ;\nbind x y\n",
       kStart + "\t// about x \r\n" + kBlankLine + banner("BINDS")},
      {"a comment goes with a command that runs last",
       "seta a 1\nmap q3dm17 // start here\n",
       banner("COMMANDS") + "\tmap q3dm17 // start here \r\n"},
      {"a comment goes with an exec line of the start block",
       "// defaults first\nexec default.cfg\nseta a 1\n",
       kStart + title_line("Exec Configs") + "\t// defaults first \r\n\texec\t\"default.cfg\" \r\n"},
      // Indented, these would read back as group titles after the blank
      // line of the start block, and be lost on the next tidy.
      {"a comment that reads like a group title is written without its tab",
       "// Set\n\nbind x y\n",
       kStart + "// Set \r\n" + kBlankLine + banner("BINDS")},
      {"the same for a key category's title above its entry",
       "// Letters\nbind x y\n",
       title_line("Letters") + "// Letters \r\n\tbind\t\"x\"" + blanks(19) + "\"y\" \r\n"},
      {"and for a prefix group's title among the comments of nothing kept",
       "bind x y\n// Set r_\n",
       kStart + title_line("Comments") + "// Set r_ \r\n" + kBlankLine + banner("BINDS")},
      {"a comment that only begins like a title keeps its tab",
       "// Set r_ mode\n\nbind x y\n",
       kStart + "\t// Set r_ mode \r\n" + kBlankLine + banner("BINDS")},
  };
  ordwell::Settings settings = defaults();
  for (const CommentCase& c : cases) {
    const std::string out = tidy(c.input, settings);
    EXPECT_NE(out.find(c.expected), std::string::npos) << c.what << "\n" << out;
    EXPECT_EQ(tidy(out, settings), out) << c.what << ": tidying again changed it";
  }
}

// A kept comment with a ";" is noted: Quake 1, 2 and Quake 3 1.32 cut the
// line there even inside a comment, and the comment now stands elsewhere.
TEST(Comments, SemicolonInAKeptCommentIsNoted) {
  ordwell::Settings settings = defaults();
  const ordwell::ConversionResult result = ordwell::convert_text("bind x y // a; b\n// c; d\n", settings);
  ASSERT_EQ(result.notes.size(), 2u);
  EXPECT_EQ(ordwell::describe_note(result.notes[0]), "1: comment holds ;: bind x y // a; b");
  EXPECT_EQ(ordwell::describe_note(result.notes[1]), "2: comment holds ;: // c; d");
  EXPECT_NE(result.output.find("\"y\" // a; b \r\n"), std::string::npos);
}

// A /* */ comment sharing its line with a command cannot go with it.
TEST(Comments, BlockCommentBeforeACommandIsNoted) {
  ordwell::Settings settings = defaults();
  const ordwell::ConversionResult result = ordwell::convert_text("/* old */ bind x y\n", settings);
  ASSERT_EQ(result.notes.size(), 1u);
  EXPECT_EQ(ordwell::describe_note(result.notes[0]), "1: comment left out: /* old */ bind x y");
  EXPECT_NE(result.output.find("\tbind\t\"x\""), std::string::npos);
}

TEST(Comments, LeftOutWhenSwitchedOff) {
  ordwell::Settings settings = defaults();
  settings.keep_comments = 0;
  const ordwell::ConversionResult result =
      ordwell::convert_text("// top\n\nseta a 1 // why\n// above\nbind x y\n", settings);
  EXPECT_EQ(result.output.find("//  top"), std::string::npos);
  EXPECT_EQ(result.output.find("why"), std::string::npos);
  EXPECT_EQ(result.output.find("above"), std::string::npos);
  EXPECT_EQ(result.comment_lines_left_out, 3u);
}

// The comments of a config: the text from a "//" outside quotes where a
// word begins, cut into its "//" parts (a replaced entry joins two).
std::multiset<std::string> comment_parts(const std::string& text, std::size_t& lines) {
  std::multiset<std::string> parts;
  lines = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    bool quoted = false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      const bool word_start = i == 0 || static_cast<signed char>(line[i - 1]) <= 32 || line[i - 1] == '"';
      if (quoted || !word_start || line[i] != '/' || line[i + 1] != '/') continue;
      ++lines;
      std::string comment = line.substr(i);
      std::size_t from = 0;
      for (;;) {
        const std::size_t next = comment.find(" //", from + 2);
        std::string part = comment.substr(from, next == std::string::npos ? std::string::npos : next - from);
        while (!part.empty() && static_cast<unsigned char>(part.back()) <= 32) part.pop_back();
        parts.insert(part);
        if (next == std::string::npos) break;
        from = next + 1;
      }
      break;
    }
  }
  return parts;
}

// The hand-written configs with the most comments keep every one of them.
TEST(Comments, CorpusConfigsKeepEveryComment) {
  if (corpus_files().empty()) GTEST_SKIP() << "no corpus of game configs";
  ordwell::Settings settings = defaults();
  for (const char* name : {"08-q3-cpma-my.cfg", "17-ql-quake.cfg", "20-urt-server.cfg", "23-et-autoexec-shorty.cfg"}) {
    const std::string input = read_file(corpus_dir() + "/" + name);
    const std::string output = tidy(input, settings);
    std::size_t lines_in = 0, lines_out = 0;
    const std::multiset<std::string> in = comment_parts(input, lines_in);
    const std::multiset<std::string> out = comment_parts(output, lines_out);
    std::vector<std::string> missing;
    std::set_difference(in.begin(), in.end(), out.begin(), out.end(), std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << name << ": " << missing.size() << " comments lost, first: "
                                 << (missing.empty() ? std::string() : missing.front());
    std::printf("%s: %zu comment lines in, %zu out (Ordwell's titles included)\n", name, lines_in, lines_out);
  }
}

}  // namespace
}  // namespace ordwell_test
