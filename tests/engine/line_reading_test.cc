// What reading a line looks for: the first pass's words (next_plan_word),
// the last "*/" of a config, the cuts of a line into commands and a
// comment, and what a command's first word makes of it. The scans look at
// 16 bytes at a time where they can, so every case is also tried with its
// interesting bytes moved across the places where one block ends and the
// next begins, and at the very end of the text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/command_word.h"
#include "engine/line_cutter.h"
#include "engine/plan_words.h"

namespace ordwell_test {
namespace {

using ordwell::CommandKind;
using ordwell::SetWord;

// Filler that holds nothing any of the scans look for.
std::string pad(std::size_t n) { return std::string(n, 'x'); }

// Enough places to cross two block ends.
constexpr std::size_t kPlaces = 40;

TEST(PlanWordsTest, FindsEachWordAtEveryPlace) {
  const char* const words[] = {"alias", "ALIAS", "Unbind", "unbind", "cVaR_ReStArT", "/*", "*/"};
  for (const char* word : words) {
    for (std::size_t n = 0; n < kPlaces; ++n) {
      // At the end of the text, and with more text after it.
      EXPECT_EQ(ordwell::next_plan_word(pad(n) + word, 0), n) << word << " after " << n;
      EXPECT_EQ(ordwell::next_plan_word(pad(n) + word + pad(30), 0), n) << word << " after " << n;
    }
  }
}

TEST(PlanWordsTest, NearMissesAreNoWords) {
  // Beginnings cut short, the pairs a block looks for inside other words,
  // and bytes that fold onto "/" and "*" (0x0F, LF).
  const char* const misses[] = {"alia",  "unbin", "cvar_restar", "value", "sound", "cv",
                                "/ *",   "* /",   "\n/",          "\x0f*", "aliaz", "unbinx",
                                "cvar-restart"};
  for (const char* miss : misses) {
    for (std::size_t n = 0; n < kPlaces; ++n) {
      const std::string text = pad(n) + miss;
      EXPECT_EQ(ordwell::next_plan_word(text, 0), text.size()) << "\"" << miss << "\" after " << n;
      const std::string longer = text + pad(20);
      EXPECT_EQ(ordwell::next_plan_word(longer, 0), longer.size()) << "\"" << miss << "\" after " << n;
    }
  }
  EXPECT_EQ(ordwell::next_plan_word("", 0), 0u);
}

TEST(PlanWordsTest, StartsWhereItIsTold) {
  struct Case {
    std::string text;
    std::size_t from;
    std::size_t found;
  };
  const std::string two = pad(3) + "unbind" + pad(20) + "alias";
  const Case cases[] = {
      {"alias x; alias y", 0, 0}, {"alias x; alias y", 1, 9}, {"alias x; alias y", 10, 16},
      {two, 0, 3},                {two, 4, 29},               {two, 30, two.size()},
      {"*/*", 1, 1},              {"*/*", 2, 3},              {"/*/", 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ordwell::next_plan_word(c.text, c.from), c.found) << c.text << " from " << c.from;
  }
}

TEST(PlanWordsTest, LastBlockClose) {
  struct Case {
    std::string text;
    std::size_t found;
  };
  const std::size_t none = std::string_view::npos;
  const Case cases[] = {
      {"", none},      {"/* a */ b */", 10}, {"***/", 2}, {"*/*", 0},
      {"* /", none},   {"x*", none},         {pad(37) + "*/" + pad(3), 37},
  };
  for (const Case& c : cases) EXPECT_EQ(ordwell::last_block_close(c.text), c.found) << c.text;
}

struct Cut {
  std::vector<std::string> commands;
  std::string comment;
};

Cut cut(const std::string& line) {
  ordwell::LineCut got;
  ordwell::cut_line(line, got);
  Cut result;
  for (std::string_view command : got.commands) result.commands.emplace_back(command);
  result.comment = std::string(got.comment);
  return result;
}

// n bytes of filler, then a separator, quotes or a comment: the same cut
// wherever the filler moves them.
TEST(LineCutterTest, CutsAtEveryPlace) {
  for (std::size_t n = 0; n < kPlaces; ++n) {
    SCOPED_TRACE("filler " + std::to_string(n));
    const std::string x = pad(n);
    // A filler of none is an empty command, which is left out.
    auto with = [&](std::vector<std::string> rest) {
      std::vector<std::string> all;
      if (n > 0) all.push_back(x);
      all.insert(all.end(), rest.begin(), rest.end());
      return all;
    };
    Cut c = cut(x + ";y");
    EXPECT_EQ(c.commands, with({"y"}));
    EXPECT_EQ(c.comment, "");

    // A ";" inside quotes cuts nothing.
    c = cut(x + " \"a;b\" ; c");
    EXPECT_EQ(c.commands, std::vector<std::string>({n > 0 ? x + " \"a;b\"" : "\"a;b\"", "c"}));

    // A comment after a blank; its ";" is no separator.
    c = cut(x + " // c;d");
    EXPECT_EQ(c.commands, with({}));
    EXPECT_EQ(c.comment, "// c;d");

    // "//" right after a word's byte is part of the word.
    c = cut(x + "//c");
    if (n > 0) {
      EXPECT_EQ(c.commands, std::vector<std::string>({x + "//c"}));
      EXPECT_EQ(c.comment, "");
    } else {
      EXPECT_TRUE(c.commands.empty());
      EXPECT_EQ(c.comment, "//c");
    }

    // A quote left open keeps the blanks before the line end.
    c = cut(x + " \"a;b  ");
    EXPECT_EQ(c.commands, std::vector<std::string>({n > 0 ? x + " \"a;b  " : "\"a;b  "}));

    // "//" right after a closing quote starts a comment.
    c = cut(x + "\"q\"//c");
    EXPECT_EQ(c.commands, std::vector<std::string>({x + "\"q\""}));
    EXPECT_EQ(c.comment, "//c");
  }
}

TEST(LineCutterTest, QuotesOverSeveralBlocks) {
  const std::string quoted = "say \"" + pad(40) + ";" + pad(5) + "//" + pad(20) + "\"";
  const Cut c = cut(quoted + "; b // end;");
  EXPECT_EQ(c.commands, std::vector<std::string>({quoted, "b"}));
  EXPECT_EQ(c.comment, "// end;");
}

TEST(CommandWordTest, HandledWordsInAnyCase) {
  struct Case {
    const char* word;
    CommandKind kind;
    SetWord set_word;
  };
  const Case cases[] = {
      {"set", CommandKind::kSet, SetWord::kSet},
      {"SETA", CommandKind::kSet, SetWord::kSeta},
      {"Sets", CommandKind::kSet, SetWord::kSets},
      {"setu", CommandKind::kSet, SetWord::kSetu},
      {"setAU", CommandKind::kSet, SetWord::kSetau},
      {"SetAs", CommandKind::kSet, SetWord::kSetas},
      {"bind", CommandKind::kBind, SetWord::kBare},
      {"BIND", CommandKind::kBind, SetWord::kBare},
      {"Unbind", CommandKind::kUnbind, SetWord::kBare},
      {"unbindall", CommandKind::kUnbindAll, SetWord::kBare},
      {"eXec", CommandKind::kExec, SetWord::kBare},
      {"alias", CommandKind::kAlias, SetWord::kBare},
      {"unalias", CommandKind::kUnalias, SetWord::kBare},
      {"UNALIASALL", CommandKind::kUnaliasAll, SetWord::kBare},
      {"cvar_restart", CommandKind::kCvarRestart, SetWord::kBare},
      {"CVAR_RESTART", CommandKind::kCvarRestart, SetWord::kBare},
      // Matched whole: longer or shorter words are others.
      {"bindlist", CommandKind::kOther, SetWord::kBare},  // a console command
      {"+attack", CommandKind::kOther, SetWord::kBare},
      {"cvar_restarts", CommandKind::kVariable, SetWord::kBare},
      {"cvar_restar", CommandKind::kVariable, SetWord::kBare},
      {"se", CommandKind::kVariable, SetWord::kBare},
      {"cl_fps", CommandKind::kVariable, SetWord::kBare},
      {"", CommandKind::kVariable, SetWord::kBare},
  };
  for (const Case& c : cases) {
    const ordwell::CommandClass got = ordwell::classify_command(c.word);
    EXPECT_EQ(got.kind, c.kind) << c.word;
    EXPECT_EQ(got.set_word, c.set_word) << c.word;
  }
}

}  // namespace
}  // namespace ordwell_test
