// Variable grouping: prefix groups, stored forms, the written lines and the
// prefix list operations.
#include <gtest/gtest.h>

#include <string>

#include "engine/variables.h"
#include "common/settings.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

class VariablesTest : public EngineTest {
 protected:
  std::string variables_body() {
    return write_variables();
  }
  static std::string set_line(const std::string& name, std::size_t pad,
                              const std::string& rest, const std::string& word = "set") {
    return "\t" + word + "\t\"" + name + "\"" + blanks(pad) + rest + " \r\n";
  }
  void add_prefix(const std::string& text) {
    std::string copy = text;
    ASSERT_TRUE(ordwell::add_prefix(settings_.prefixes, &copy[0]));
  }
  const ordwell::PrefixList& prefixes() { return settings_.prefixes; }
};

TEST_F(VariablesTest, WorkedExamples) {
  struct Case {
    const char* text;  // what the conversion run hands over
    std::string title;
    std::string line;
    ordwell::SetWord word = ordwell::SetWord::kSet;
  };
  const Case cases[] = {
      {" cg_drawFPS \"1\"", "Set cg_", set_line("cg_drawFPS", 20, "\"1\"")},
      {"cg_fov 90", "Set cg_", set_line("cg_fov", 24, "\"90\"", ""), ordwell::SetWord::kBare},
      {" cg_fov 90", "Set cg_", set_line("cg_fov", 24, "\"90\"", "seta"), ordwell::SetWord::kSeta},
      {" sv_x 1", "Set sv_", set_line("sv_x", 26, "\"1\"", "sets"), ordwell::SetWord::kSets},
      {" zoomfov 30", "Set Others", set_line("zoomfov", 23, "\"30\"", "setau"), ordwell::SetWord::kSetau},
      {" skin male/grunt u", "Set Others", set_line("skin", 26, "\"male/grunt\"u")},
      {"hello world", "Set Others", set_line("hello", 25, "\"world\"", ""), ordwell::SetWord::kBare},
      // Three words or more are one value, as the games join them.
      {" name one two three", "Set Others", set_line("name", 26, "\"one two three\"")},
      {" cg_crosshairfriendrgb 1 1 1 1", "Set cg_", set_line("cg_crosshairfriendrgb", 9, "\"1 1 1 1\"")},
      {" cg_x \"1\" // note", "Set cg_", set_line("cg_x", 26, "\"1\"")},
      {" cg_ 1", "Set cg_", set_line("cg_", 27, "\"1\"")},  // a name equal to a prefix
      {" CG_FOV 90", "Set Others", set_line("CG_FOV", 24, "\"90\"")},  // case counts
      {" joy_con_x 1", "Set joy_con_", set_line("joy_con_x", 21, "\"1\"")},
      {" joy_x 1", "Set Others", set_line("joy_x", 25, "\"1\"")},
      // A second word that would not read back as one word joins the value.
      {" gl_mode \"a b\" \"c d\"", "Set gl_", set_line("gl_mode", 23, "\"a b c d\"")},
      // Nor would one holding a comment mark: the Quake 3 family ends an
      // unquoted word at "//" or "/*" wherever it stands in it.
      {" cl_x a \"b//c\"", "Set cl_", set_line("cl_x", 26, "\"a b//c\"")},
      {" cl_x a \"b/*c\"", "Set cl_", set_line("cl_x", 26, "\"a b/*c\"")},
      {" cl_x a \"b/c\"", "Set cl_", set_line("cl_x", 26, "\"a\"b/c")},
      {" g_log \"\"", "Set g_", set_line("g_log", 25, "\"\"")},
      {" s_volume 0.5\n", "Set s_", set_line("s_volume", 22, "\"0.5\"")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fresh();
    add_variable(c.text, c.word);
    EXPECT_EQ(variables_body(), title_line(c.title) + c.line + kBlankLine);
  }
  EXPECT_TRUE(log_.messages.empty());
}

// A byte 0x80-0xFF ends a bare token, so what follows it is the flag.
TEST_F(VariablesTest, ByteFrom0x80EndsABareValue) {
  add_variable(" name ab\xE9" "cd");
  EXPECT_EQ(variables_body(),
            title_line("Set Others") + set_line("name", 26, "\"ab\"cd") + kBlankLine);
}

// A quoted second word holding a byte 0x80-0xFF would not read back as one
// word after the value's quote: it joins the value, marker byte and all.
TEST_F(VariablesTest, SecondWordWithAHighByteJoinsTheValue) {
  add_variable(" name value \"a\xFF" "b\"");
  EXPECT_EQ(entries_of(variables().others()),
            (Pairs{{"name", "\x02\xFE" "value a\xFF" "b"}}));
  EXPECT_EQ(variables_body(), title_line("Set Others") +
                                  set_line("name", 26, "\"value a\xFF" "b\"") + kBlankLine);
}

// The word the line was written with (1 + its number) comes first.
TEST_F(VariablesTest, StoredForms) {
  add_variable(" cg_a 1");
  add_variable(" skin male u", ordwell::SetWord::kSeta);
  EXPECT_EQ(entries_of(variables().group(0)), (Pairs{{"cg_a", "\x02\xFE" "1"}}));
  EXPECT_EQ(entries_of(variables().others()),
            (Pairs{{"skin", "\x03\xFF" "u\xFF" "male"}}));
}

// A name set again keeps its first spelling and place, takes the last
// value, and keeps a flag word once given (the flag sticks in the game).
TEST_F(VariablesTest, NamesIgnoreCaseAndWordsStick) {
  settings_.no_sort = 1;
  add_variable(" r_filmtweakcontrast 1.4", ordwell::SetWord::kSeta);
  add_variable(" r_gamma 1");
  add_variable(" r_filmTweakContrast 1.2", ordwell::SetWord::kSet);
  add_variable("r_gamma 2", ordwell::SetWord::kBare);
  add_variable(" r_mode 3", ordwell::SetWord::kBare);
  add_variable(" r_mode 4", ordwell::SetWord::kSet);
  EXPECT_EQ(variables_body(), title_line("Set r_") +
                                  set_line("r_filmtweakcontrast", 11, "\"1.2\"", "seta") +
                                  set_line("r_gamma", 23, "\"2\"") +
                                  set_line("r_mode", 24, "\"4\"") + kBlankLine);
}

TEST_F(VariablesTest, LinesWithoutNameOrValueAreDropped) {
  const char* const texts[] = {"", "   ", "// just a comment", " cg_foo", " cg_foo   ",
                               " cg_foo // c", "unbindall", "vid_restart", " \"\" 1"};
  for (const char* text : texts) add_variable(text);
  EXPECT_FALSE(!variables().others().empty());
  for (int i = 0; i < ordwell::kMaxPrefixes; ++i) {
    EXPECT_FALSE(!variables().group(i).empty()) << "group " << i;
  }
  EXPECT_EQ(variables_body(), "");
}

TEST_F(VariablesTest, GroupsInPrefixOrderThenOthers) {
  add_variable(" zzz 1");
  add_variable(" r_mode 3");
  add_variable(" cl_run 1");
  add_variable(" cg_fov 90");
  add_variable(" r_gamma 1.2");
  EXPECT_EQ(variables_body(),
            title_line("Set cg_") + set_line("cg_fov", 24, "\"90\"") + kBlankLine +
                title_line("Set cl_") + set_line("cl_run", 24, "\"1\"") + kBlankLine +
                title_line("Set r_") + set_line("r_gamma", 23, "\"1.2\"") +
                set_line("r_mode", 24, "\"3\"") + kBlankLine + title_line("Set Others") +
                set_line("zzz", 27, "\"1\"") + kBlankLine);
}

TEST_F(VariablesTest, ReplaceKeepsTheFirstPlace) {
  settings_.no_sort = 1;
  add_variable(" cg_drawFPS \"1\"");
  add_variable(" cg_aaa 2");
  add_variable("cg_drawFPS 0");
  EXPECT_EQ(entries_of(variables().group(0)),
            (Pairs{{"cg_drawFPS", "\x02\xFE" "0"}, {"cg_aaa", "\x02\xFE" "2"}}));
}

// The seta option writes plain set and the bare form as seta; other words
// stay.
TEST_F(VariablesTest, SetaWordAndColumn) {
  settings_.seta = 1;
  settings_.blanks_sets = 8;
  add_variable("cg_fov 90", ordwell::SetWord::kBare);  // 6 bytes: 2 blanks
  add_variable(" cg_12345 1");       // 8 bytes: none
  add_variable(" cg_123456789 2");   // 12 bytes: one
  // Sorted: the digits sort before "f", and 12345 before 123456789.
  EXPECT_EQ(variables_body(), title_line("Set cg_") +
                                  "\tseta\t\"cg_12345\"\"1\" \r\n"
                                  "\tseta\t\"cg_123456789\" \"2\" \r\n"
                                  "\tseta\t\"cg_fov\"  \"90\" \r\n" +
                                  kBlankLine);
}

TEST_F(VariablesTest, OverlappingPrefixesFirstWins) {
  ordwell::clear_prefixes(settings_.prefixes);
  add_prefix("cg_");
  add_prefix("cg_draw");
  add_variable(" cg_drawFPS 1");
  EXPECT_TRUE(!variables().group(0).empty());
  EXPECT_FALSE(!variables().group(1).empty());
  EXPECT_EQ(variables_body(), title_line("Set cg_") + set_line("cg_drawFPS", 20, "\"1\"") +
                                  kBlankLine);
}

TEST_F(VariablesTest, EmptyPrefixMatchesEveryName) {
  ordwell::clear_prefixes(settings_.prefixes);
  add_prefix("x_");
  add_prefix(" ignored");  // cut at its first byte: a prefix of length 0
  add_variable(" cg_fov 90");
  add_variable(" x_a 1");
  EXPECT_EQ(variables_body(), title_line("Set x_") + set_line("x_a", 27, "\"1\"") + kBlankLine +
                                  title_line("Set ") + set_line("cg_fov", 24, "\"90\"") +
                                  kBlankLine);
}

TEST_F(VariablesTest, EmptyListIsStoodInForByTheBuiltInOnceWithoutChangingTheSettings) {
  ordwell::clear_prefixes(settings_.prefixes);
  add_variable("");  // even a line without a variable says so
  ASSERT_EQ(log_.messages, (std::vector<std::string>{"\r\nFailed to load prefixes, using default..."}));
  EXPECT_TRUE(variables().used_default_prefixes());
  ASSERT_EQ(variables().prefixes().count, 18);
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(variables().prefixes().items[i], ordwell::kBuiltInPrefixes[i]);
  }
  add_variable(" cg_fov 90");
  EXPECT_EQ(log_.messages.size(), 1u);
  EXPECT_EQ(prefixes().count, 0);  // the settings are only read
  EXPECT_EQ(variables_body(), title_line("Set cg_") + set_line("cg_fov", 24, "\"90\"") + kBlankLine);
}

TEST_F(VariablesTest, EmptyQuotedValueIsKept) {
  // seta g_log "" clears the setting in the game; an opening quote at the
  // end of the line reads the same. Without any value the line still goes.
  settings_.no_sort = 1;
  add_variable(" g_log \"\"");
  add_variable(" g_motd \"");
  add_variable(" g_banIPs \"\" u");
  add_variable(" g_none");
  EXPECT_EQ(variables_body(), title_line("Set g_") + set_line("g_log", 25, "\"\"") +
                                  set_line("g_motd", 24, "\"\"") +
                                  set_line("g_banIPs", 22, "\"\"u") + kBlankLine);
}

TEST_F(VariablesTest, BuiltInPrefixes) {
  const char* const expected[18] = {"cg_", "cl_",  "m_",   "com_",     "r_",  "net_",
                                    "vid_", "s_",  "sv_",  "g_",       "bot_", "in_",
                                    "scr_", "joy_con_", "cm_", "ui_", "vm_", "gl_"};
  ASSERT_EQ(prefixes().count, 18);
  for (int i = 0; i < 18; ++i) {
    EXPECT_STREQ(ordwell::kBuiltInPrefixes[i], expected[i]);
    EXPECT_EQ(prefixes().items[i], expected[i]);
  }
}

TEST_F(VariablesTest, AddPrefixCutsInPlace) {
  struct Case {
    std::string text;
    std::string stored;
  };
  const Case cases[] = {
      {"cg_ draw", "cg_"}, {" cg_", ""},  {"ab\xE9" "cd", "ab"}, {"a\tb", "a"},
      {"r_", "r_"},        {"", ""},      {"x\x7F" "y", "x\x7F" "y"},
  };
  ordwell::clear_prefixes(settings_.prefixes);
  int count = 0;
  for (const Case& c : cases) {
    std::string text = c.text;
    ASSERT_TRUE(ordwell::add_prefix(settings_.prefixes, &text[0])) << "text: " << c.text;
    ++count;
    EXPECT_STREQ(text.c_str(), c.stored.c_str()) << "the caller's text is cut too";
    ASSERT_EQ(prefixes().count, count);
    EXPECT_EQ(prefixes().items[count - 1], c.stored) << "text: " << c.text;
  }
}

TEST_F(VariablesTest, AddPrefixStopsAtFifty) {
  ordwell::clear_prefixes(settings_.prefixes);
  for (int i = 0; i < 49; ++i) add_prefix("p" + std::to_string(i) + "_");
  std::string fiftieth = "last_";
  EXPECT_TRUE(ordwell::add_prefix(settings_.prefixes, &fiftieth[0]));
  EXPECT_EQ(prefixes().count, 50);
  std::string refused = "more_ stuff";
  EXPECT_FALSE(ordwell::add_prefix(settings_.prefixes, &refused[0]));
  EXPECT_EQ(refused, "more_ stuff");  // not cut either
  EXPECT_EQ(prefixes().count, 50);
  EXPECT_EQ(prefixes().items[49], "last_");
}

TEST_F(VariablesTest, ClearPrefixesKeepsGroups) {
  add_variable(" cg_fov 90");
  ordwell::clear_prefixes(settings_.prefixes);
  EXPECT_EQ(prefixes().count, 0);
  EXPECT_TRUE(!variables().group(0).empty());
  EXPECT_EQ(variables().group(0).size(), 1u);
}

}  // namespace
}  // namespace ordwell_test
