// The line scanner (read_token, read_command_value) and the byte helpers
// (first_number, lowercase_until, wildcard_match).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/binds.h"
#include "engine/scanner.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

using ordwell::first_number;
using ordwell::lowercase_until;
using ordwell::wildcard_match;

class ScannerTest : public EngineTest {
 protected:
  // Leaves something in the token buffer so that "emptied" can be seen.
  void dirty_buffer() {
    scanner_.read_token("leftover");
    ASSERT_STREQ(scanner_.token(), "leftover");
  }
};

// Offset of a scan position within its text; -1 for null.
long offset(const char* text, const char* position) {
  return position == nullptr ? -1 : static_cast<long>(position - text);
}

TEST_F(ScannerTest, ReadTokenWalksWordsOfALine) {
  const char* line = "  bind x";
  const char* pos = scanner_.read_token(line);
  EXPECT_STREQ(scanner_.token(), "bind");
  EXPECT_EQ(offset(line, pos), 6);  // the blank before x
  pos = scanner_.read_token(pos);
  EXPECT_STREQ(scanner_.token(), "x");
  EXPECT_EQ(offset(line, pos), 8);  // the end of the text
  pos = scanner_.read_token(pos);
  EXPECT_EQ(pos, nullptr);
  EXPECT_STREQ(scanner_.token(), "");
}

TEST_F(ScannerTest, ReadTokenFindsNothing) {
  const char* const cases[] = {"    ", "", "// text", "\t \x01", "  // a \"q\" b"};
  for (const char* text : cases) {
    dirty_buffer();
    EXPECT_EQ(scanner_.read_token(text), nullptr) << "text: " << text;
    EXPECT_STREQ(scanner_.token(), "") << "text: " << text;
  }
  dirty_buffer();
  EXPECT_EQ(scanner_.read_token(nullptr), nullptr);
  EXPECT_STREQ(scanner_.token(), "");
}

struct TokenCase {
  std::string text;
  std::string token;
  long end;          // offset of the returned position, -1 for null
  std::string next;  // the token read from that position
};

TEST_F(ScannerTest, ReadTokenCases) {
  const TokenCase cases[] = {
      {"/x", "/x", 2, ""},
      {"x//y", "x//y", 4, ""},
      {"x // y", "x", 1, ""},  // the comment hides y
      {"\"a b\"c", "a b", 5, "c"},
      {"\"abc", "abc", 4, ""},
      {"\"\" x", "", 2, "x"},
      {"abc\"def", "abc\"def", 7, ""},
      {"x\n", "x", 1, ""},
      {"// note\nword", "word", 12, ""},   // a comment ends at a line feed
      {"\tword\tnext", "word", 5, "next"},
      {"a\x01" "b", "a", 1, "b"},
      {"\"a\xE9 //b\" c", "a\xE9 //b", 8, "c"},
      {"\"x\"\"y\"", "x", 3, "y"},          // position just after the closing quote
      {"w\x7F" "z", "w\x7F" "z", 3, ""},     // 0x7F is not a blank
  };
  for (const TokenCase& c : cases) {
    SCOPED_TRACE("text: " + c.text);
    const char* text = c.text.c_str();
    const char* pos = scanner_.read_token(text);
    EXPECT_EQ(std::string(scanner_.token()), c.token);
    EXPECT_EQ(offset(text, pos), c.end);
    scanner_.read_token(pos);
    EXPECT_EQ(std::string(scanner_.token()), c.next);
  }
}

// Bytes 0x80-0xFF are negative as signed bytes, so they count as blanks: they
// separate tokens and end a bare token, and only a quoted token keeps them.
TEST_F(ScannerTest, BytesFrom0x80AreBlanks) {
  const char* text = "abc\xE9" "def";
  const char* pos = scanner_.read_token(text);
  EXPECT_STREQ(scanner_.token(), "abc");
  EXPECT_EQ(offset(text, pos), 3);
  scanner_.read_token(pos);
  EXPECT_STREQ(scanner_.token(), "def");

  dirty_buffer();
  EXPECT_EQ(scanner_.read_token("\x80\xE9\xFF "), nullptr);
  EXPECT_STREQ(scanner_.token(), "");

  text = "\xC3\xA4word";  // a UTF-8 letter before a word
  pos = scanner_.read_token(text);
  EXPECT_STREQ(scanner_.token(), "word");
  EXPECT_EQ(offset(text, pos), 6);
}

TEST_F(ScannerTest, ReadTokenFromEndOfUnclosedQuoteGivesNull) {
  const char* text = "\"abc";
  const char* pos = scanner_.read_token(text);
  ASSERT_NE(pos, nullptr);
  EXPECT_EQ(*pos, '\0');
  EXPECT_EQ(scanner_.read_token(pos), nullptr);
}

// The value of a bind or alias line: the rest as it stands when it holds no
// quote (blanks and control bytes at either end taken off), else the words
// as the console reads them, quotes off, one blank apart. Bytes 0x80-0xFF
// alone are blanks to most engines: no value.
TEST_F(ScannerTest, ReadCommandValueCases) {
  struct Case {
    const char* rest;
    const char* text;
    bool present;
  };
  const Case cases[] = {
      {"   bar baz  ", "bar baz", true},
      {"\tbar\t", "bar", true},
      {" x\xE9y", "x\xE9y", true},
      {" \"a b\" c", "a b c", true},
      {" bar \"baz\"", "bar baz", true},  // the quote need not open the value
      {" \"+attack; wait\"", "+attack; wait", true},
      {" \"\"", "", true},                // an empty text is a value
      {" \"a\"//x", "a", true},           // the comment ends the words
      {" // \"x\"", "", false},           // the comment hides the quoted word
      {"", "", false},
      {"   ", "", false},
      {" \xE9\xA0 ", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("rest: ") + c.rest);
    const ordwell::CommandValue value = ordwell::read_command_value(scanner_, c.rest);
    EXPECT_EQ(value.text, c.text);
    EXPECT_EQ(value.present, c.present);
  }
  EXPECT_FALSE(ordwell::read_command_value(scanner_, nullptr).present);
}

TEST_F(ScannerTest, FirstNumber) {
  const std::pair<const char*, int32_t> cases[] = {
      {"", 0},
      {"cg_fov", 0},
      {"weapon10x2", 10},
      {"007", 7},
      {"a0b5", 0},
      {"12345678901", -539222987},
      {"2147483647", 2147483647},
      {"2147483648", INT32_MIN},
      {"x\xE9" "5", 5},
      {"f12", 12},
      {"-3", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(first_number(c.first), c.second) << "text: " << c.first;
  }
}

TEST_F(ScannerTest, LowercaseUntil) {
  struct Case {
    std::string text;
    char stop;
    std::string expected;
  };
  const Case cases[] = {
      {"BIND=KP_ENTER", '=', "bind=KP_ENTER"},
      {"BIND=KP_ENTER", '\0', "bind=kp_enter"},
      {"ABC", '#', "abc"},                     // stop byte absent: everything
      {"\xC9" "A@[Z`", '\0', "\xC9" "a@[z`"},  // only A-Z change
      {"=ABC", '=', "=ABC"},
      {"", '\0', ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    lowercase_until(&text[0], c.stop);
    EXPECT_EQ(text, c.expected) << "text: " << c.text;
  }
}

TEST_F(ScannerTest, WildcardMatch) {
  struct Case {
    const char* pattern;
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"*arrow", "uparrow", 1},   {"*arrow", "arrowkey", 1}, {"*arrow", "xarrowy", 1},
      {"*arrow", "uparro", 0},    {"*arrow", "", 0},         {"", "", 1},
      {"", "abc", 1},             {"*", "", 1},              {"*", "abc", 1},
      {"abc", "abcdef", 1},       {"abc", "ab", 0},          {"x*y", "xay", 1},
      {"x*y", "xaybz", 1},        {"x*y", "xaz", 0},         {"x*y", "xy", 1},
      {"**a", "ba", 1},           {"a*", "a", 1},            {"a*b*c", "aXbYc", 1},
      {"a*b*c", "aXcYb", 0},      {"abc", "ABC", 0},         {"*ab", "aab", 1},
      {"*a*", "b", 0},            {"*abc", "ab", 0},         {"a**", "a", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wildcard_match(c.text, c.pattern), c.expected)
        << "pattern '" << c.pattern << "' text '" << c.text << "'";
  }
}

}  // namespace
}  // namespace ordwell_test
