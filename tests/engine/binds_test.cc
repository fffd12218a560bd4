// Bind sorting: key classification, the stored key text and the BINDS body.
#include <gtest/gtest.h>

#include <string>

#include "engine/binds.h"
#include "common/settings.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

using ordwell::KeyCategory;

class BindsTest : public EngineTest {
 protected:
  std::string binds_body() {
    return write_binds();
  }
  const ordwell::EntryList& list(KeyCategory category) {
    return binds().list(static_cast<ordwell::KeyCategory>(static_cast<int>(category)));
  }
  bool seen(KeyCategory category) {
    return !binds().list(static_cast<ordwell::KeyCategory>(static_cast<int>(category))).empty();
  }
};

struct KeyCase {
  std::string key;
  KeyCategory category;
  std::string text;  // the key as stored
};

TEST_F(BindsTest, ClassifyKey) {
  const KeyCase cases[] = {
      {"5", KeyCategory::kNumbers, "5"},
      {"0", KeyCategory::kNumbers, "0"},
      {"A", KeyCategory::kLetters, "A"},  // one character keeps its case
      {"F", KeyCategory::kLetters, "F"},  // one byte: a letter, not an F key
      {"z", KeyCategory::kLetters, "z"},
      {";", KeyCategory::kSymbols, ";"},
      {"\\", KeyCategory::kSymbols, "\\"},
      {"\xE9", KeyCategory::kSymbols, "\xE9"},  // a byte 0x80+ is no letter
      {"\xC9", KeyCategory::kSymbols, "\xC9"},
      {"F1", KeyCategory::kFKeys, "f1"},
      {"F9", KeyCategory::kFKeys, "f9"},
      {"F10", KeyCategory::kFKeys, "f10"},
      {"f12", KeyCategory::kFKeys, "f12"},
      {"F0", KeyCategory::kOtherKeys, "f0"},
      {"F13", KeyCategory::kOtherKeys, "f13"},
      {"F20", KeyCategory::kOtherKeys, "f20"},
      {"F1X", KeyCategory::kOtherKeys, "f1x"},
      {"F100", KeyCategory::kOtherKeys, "f100"},
      {"10", KeyCategory::kOtherKeys, "10"},  // only single digits are Numbers
      {"MOUSE1", KeyCategory::kMouse, "mouse1"},
      {"MOUSE10", KeyCategory::kMouse, "mouse10"},
      {"mouse0x", KeyCategory::kMouse, "mouse0x"},
      {"MOUSE", KeyCategory::kOtherKeys, "mouse"},
      {"MOUSEX", KeyCategory::kOtherKeys, "mousex"},
      {"MWHEELUP", KeyCategory::kMouse, "mwheelup"},
      {"MWHEELDOWN", KeyCategory::kMouse, "mwheeldown"},
      {"MWHEEL", KeyCategory::kOtherKeys, "mwheel"},
      {"UPARROW", KeyCategory::kArrows, "uparrow"},
      {"KP_UPARROW", KeyCategory::kArrows, "kp_uparrow"},
      {"ARROWKEY", KeyCategory::kArrows, "arrowkey"},
      {"XARROWY", KeyCategory::kArrows, "xarrowy"},
      {"KP_HOME", KeyCategory::kKeyPad, "kp_home"},
      {"KP_INS", KeyCategory::kKeyPad, "kp_ins"},
      {"KP_DEL", KeyCategory::kKeyPad, "kp_del"},
      {"kp_5", KeyCategory::kKeyPad, "kp_5"},
      {"KP_", KeyCategory::kOtherKeys, "kp_"},
      {"INS", KeyCategory::kWordProcessorKeys, "ins"},
      {"INSERT", KeyCategory::kWordProcessorKeys, "insert"},
      {"DEL", KeyCategory::kWordProcessorKeys, "del"},
      {"DELETE", KeyCategory::kWordProcessorKeys, "delete"},
      {"HOME", KeyCategory::kWordProcessorKeys, "home"},
      {"PGUP", KeyCategory::kWordProcessorKeys, "pgup"},
      {"PGDN", KeyCategory::kWordProcessorKeys, "pgdn"},
      {"END", KeyCategory::kWordProcessorKeys, "end"},
      {"PGDOWN", KeyCategory::kOtherKeys, "pgdown"},  // only pgdn, exactly
      {"HOMEX", KeyCategory::kOtherKeys, "homex"},
      {"ENDX", KeyCategory::kOtherKeys, "endx"},
      {"TAB", KeyCategory::kOtherKeys, "tab"},
      {"JOY1", KeyCategory::kOtherKeys, "joy1"},
      {"\xC9X", KeyCategory::kOtherKeys, "\xC9x"},  // only A-Z are lowered
  };
  for (const KeyCase& c : cases) {
    std::string key = c.key;
    EXPECT_EQ(ordwell::classify_key(&key[0]), c.category) << "key: " << c.key;
    EXPECT_EQ(key, c.text) << "key: " << c.key;
  }
}

TEST_F(BindsTest, CategoryTitles) {
  const char* const titles[] = {"Numbers", "Letters", "Symbols",
                                "F Keys",  "Mouse",   "Arrows",
                                "Key Pad", "Word Processor Keys", "Other Keys"};
  for (int i = 0; i < ordwell::kKeyCategoryCount; ++i) {
    EXPECT_STREQ(ordwell::key_category_title(static_cast<KeyCategory>(i)), titles[i]);
  }
}

TEST_F(BindsTest, AddBindStoresInTheKeysCategory) {
  const KeyCase cases[] = {
      {" F x", KeyCategory::kLetters, "F"},
      {" F0 x", KeyCategory::kOtherKeys, "f0"},
      {" F13 x", KeyCategory::kOtherKeys, "f13"},
      {" f12 x", KeyCategory::kFKeys, "f12"},
      {" 10 x", KeyCategory::kOtherKeys, "10"},
      {" MOUSE x", KeyCategory::kOtherKeys, "mouse"},
      {" MWHEEL x", KeyCategory::kOtherKeys, "mwheel"},
      {" MOUSE10 x", KeyCategory::kMouse, "mouse10"},
      {" KP_UPARROW x", KeyCategory::kArrows, "kp_uparrow"},
      {" KP_ x", KeyCategory::kOtherKeys, "kp_"},
      {" KP_INS x", KeyCategory::kKeyPad, "kp_ins"},
      {" INSERT x", KeyCategory::kWordProcessorKeys, "insert"},
      {" DELETE x", KeyCategory::kWordProcessorKeys, "delete"},
      {" PGDOWN x", KeyCategory::kOtherKeys, "pgdown"},
      {" ARROWKEY x", KeyCategory::kArrows, "arrowkey"},
      {" XARROWY x", KeyCategory::kArrows, "xarrowy"},
      {" \"\xE9\" x", KeyCategory::kSymbols, "\xE9"},
      {" TAB x", KeyCategory::kOtherKeys, "tab"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE("rest: " + c.key);
    fresh();
    add_bind(c.key.c_str());
    for (int i = 0; i < ordwell::kKeyCategoryCount; ++i) {
      const auto category = static_cast<KeyCategory>(i);
      if (category == c.category) {
        EXPECT_TRUE(seen(category));
        EXPECT_EQ(entries_of(list(category)), (Pairs{{c.text, "x"}}));
      } else {
        EXPECT_FALSE(seen(category)) << "category " << i;
        EXPECT_TRUE(list(category).empty()) << "category " << i;
      }
    }
  }
}

TEST_F(BindsTest, WorkedExampleOfSixBinds) {
  // Arrival order differs from the category order on purpose.
  add_bind(" F1 \"vote yes\"");
  add_bind(" MOUSE1 +attack");
  add_bind(" KP_UPARROW \"+forward\"");
  add_bind(" A +moveleft");
  add_bind(" 1 \"weapon 1\"");
  add_bind(" INS \"+klook\"");
  const std::string expected =
      title_line("Numbers") + "\tbind\t\"1\"" + blanks(19) + "\"weapon 1\" \r\n" + kBlankLine +
      title_line("Letters") + "\tbind\t\"A\"" + blanks(19) + "\"+moveleft\" \r\n" + kBlankLine +
      title_line("F Keys") + "\tbind\t\"f1\"" + blanks(18) + "\"vote yes\" \r\n" + kBlankLine +
      title_line("Mouse") + "\tbind\t\"mouse1\"" + blanks(14) + "\"+attack\" \r\n" + kBlankLine +
      title_line("Arrows") + "\tbind\t\"kp_uparrow\"" + blanks(10) + "\"+forward\" \r\n" +
      kBlankLine + title_line("Word Processor Keys") + "\tbind\t\"ins\"" + blanks(17) +
      "\"+klook\" \r\n" + kBlankLine;
  EXPECT_EQ(binds_body(), expected);
}

// The key ends at a byte 0x80-0xFF, which most engines read as a blank;
// the value keeps it, since some engines read it as a letter.
TEST_F(BindsTest, KeyEndsAtAByteFrom0x80) {
  add_bind(" a\xE9 x");
  EXPECT_EQ(entries_of(list(KeyCategory::kLetters)), (Pairs{{"a", "\xE9 x"}}));
  EXPECT_TRUE(list(KeyCategory::kOtherKeys).empty());
}

// Longer key names are one key in any case; one character keeps its case
// ("A" and "a" are two keys in most engines).
TEST_F(BindsTest, LaterBindReplacesInPlace) {
  settings_.no_sort = 1;
  add_bind(" A x");
  add_bind(" TAB z");
  add_bind(" a y");
  add_bind(" Tab w");
  EXPECT_EQ(entries_of(list(KeyCategory::kLetters)), (Pairs{{"A", "x"}, {"a", "y"}}));
  EXPECT_EQ(entries_of(list(KeyCategory::kOtherKeys)), (Pairs{{"tab", "w"}}));
}

// An empty quoted value is kept (it unbinds the key in the game); no value
// at all only shows the bind there.
TEST_F(BindsTest, EmptyQuotedValueIsKept) {
  add_bind(" TAB \"\"");
  EXPECT_EQ(entries_of(list(KeyCategory::kOtherKeys)), (Pairs{{"tab", ""}}));
}

TEST_F(BindsTest, LinesWithoutKeyOrValueAreDropped) {
  const char* const rests[] = {"", "   ", " // A x", " TAB", " TAB   ", " \"\" x"};
  for (const char* rest : rests) add_bind(rest);
  for (int i = 0; i < ordwell::kKeyCategoryCount; ++i) {
    EXPECT_FALSE(!binds().list(static_cast<ordwell::KeyCategory>(i)).empty()) << "category " << i;
  }
  EXPECT_EQ(binds_body(), "");
}

// Without a quote the value is the rest as written (the game reads the same
// words from it); with one, the words joined by one blank, as the games
// join a bind's words.
TEST_F(BindsTest, ValuesAsTheGamesReadThem) {
  settings_.no_sort = 1;
  add_bind(" ENTER say \"hi there\"");   // words: say, hi there
  add_bind(" SPACE  +jump\n");           // trailing blanks and line feed dropped
  add_bind(" ALT \"+speed\"\n");
  add_bind(" CTRL \"say \"x\"");         // x" would need a quote inside quotes: not stored
  add_bind(" SHIFT Say Hello  World  ");  // inner blanks kept
  add_bind(" HOME \"a\" \"\" b");         // an empty word counts
  EXPECT_EQ(entries_of(list(KeyCategory::kOtherKeys)),
            (Pairs{{"enter", "say hi there"},
                   {"space", "+jump"},
                   {"alt", "+speed"},
                   {"shift", "Say Hello  World"}}));
  EXPECT_EQ(entries_of(list(KeyCategory::kWordProcessorKeys)), (Pairs{{"home", "a  b"}}));
}

TEST_F(BindsTest, PaddingAroundTheColumn) {
  settings_.blanks_binds = 6;
  add_bind(" KP_END x");  // 6 bytes: no blank
  add_bind(" KP_HOME y");  // 7 bytes: one blank
  add_bind(" KP_5 z");     // 4 bytes: two blanks
  EXPECT_EQ(binds_body(), title_line("Key Pad") +
                              "\tbind\t\"kp_5\"  \"z\" \r\n"
                              "\tbind\t\"kp_end\"\"x\" \r\n"
                              "\tbind\t\"kp_home\" \"y\" \r\n" +
                              kBlankLine);
}

TEST_F(BindsTest, FKeysInNumericOrder) {
  for (const char* rest : {" F12 a", " F2 b", " F10 c", " F1 d", " F11 e", " F9 f"}) {
    add_bind(rest);
  }
  EXPECT_EQ(binds_body(), title_line("F Keys") +
                              "\tbind\t\"f1\"" + blanks(18) + "\"d\" \r\n"
                              "\tbind\t\"f2\"" + blanks(18) + "\"b\" \r\n"
                              "\tbind\t\"f9\"" + blanks(18) + "\"f\" \r\n"
                              "\tbind\t\"f10\"" + blanks(17) + "\"c\" \r\n"
                              "\tbind\t\"f11\"" + blanks(17) + "\"e\" \r\n"
                              "\tbind\t\"f12\"" + blanks(17) + "\"a\" \r\n" +
                              kBlankLine);
}

}  // namespace
}  // namespace ordwell_test
