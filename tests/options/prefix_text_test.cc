/*
 * Tests how a prefix list turns into the blank-separated text the form shows, and back again.
 * join_prefixes leaves out empty slots and any prefix whose first byte is below a blank.
 * split_prefix_text cuts only at blanks. replace_prefixes_from_text empties the list, then stores
 * each piece the way add_prefix takes it, up to fifty.
 */
#include "options/prefix_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settings.h"

namespace ordwell {
namespace {

// Fills slots in order with no capacity check, so callers pass no more prefixes than the list has
// slots.
PrefixList make_list(const std::vector<std::string>& prefixes) {
  PrefixList list;
  for (const std::string& p : prefixes) list.items[list.count++] = p;
  return list;
}

// Only the first count slots belong to the list, so only those are compared.
std::vector<std::string> stored(const PrefixList& list) {
  return std::vector<std::string>(list.items.begin(),
                                  list.items.begin() + list.count);
}

struct JoinCase {
  const char* name;
  std::vector<std::string> prefixes;
  std::string expected;
};

TEST(JoinPrefixes, ShowsPrefixesSeparatedByOneBlank) {
  const JoinCase cases[] = {
      {"empty list", {}, ""},
      {"one prefix", {"cg_"}, "cg_"},
      {"several", {"cg_", "r_", "joy_con_"}, "cg_ r_ joy_con_"},
      // Slot 0 never gets a blank, so leaving it out leaves the text
      // starting with the blank of slot 1.
      {"empty slot 0", {"", "r_", "cl_"}, " r_ cl_"},
      {"empty middle slot", {"cg_", "", "r_"}, "cg_ r_"},
      {"only empty slots", {"", ""}, ""},
      {"tab first", {"\tx", "m_"}, " m_"},
      // Read as signed, 0x80 and above are below the blank.
      {"high byte first", {"\x80" "ab", "m_"}, " m_"},
      {"high byte later", {"a\xe9", "m_"}, "a\xe9 m_"},
  };
  for (const JoinCase& c : cases) {
    EXPECT_EQ(join_prefixes(make_list(c.prefixes)), c.expected) << c.name;
  }
}

TEST(JoinPrefixes, GrowsPastOneLineBuffer) {
  // 50 prefixes of 200 bytes: 50 * 200 + 49 blanks = 10049 bytes.
  std::vector<std::string> prefixes(50, std::string(200, 'p'));
  // The joined text is not limited to one line piece.
  EXPECT_EQ(join_prefixes(make_list(prefixes)).size(), 10049u);
}

struct SplitCase {
  const char* text;
  std::vector<std::string> expected;
};

// Tabs, CR and LF stay inside a piece. Runs of blanks, and blanks at either end, give no empty
// pieces, so text made only of blanks gives none.
TEST(SplitPrefixText, SplitsAtBlanksOnly) {
  const SplitCase cases[] = {
      {"", {}},
      {"   ", {}},
      {"cg_", {"cg_"}},
      {" cg_  r_ ", {"cg_", "r_"}},
      {"cg_ r_ m_", {"cg_", "r_", "m_"}},
      {"a\tb c", {"a\tb", "c"}},
      {"cg_\r\nr_ m_", {"cg_\r\nr_", "m_"}},
      {"\r\ncg_ r_", {"\r\ncg_", "r_"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(split_prefix_text(c.text), c.expected) << '"' << c.text << '"';
  }
}

class ReplacePrefixes : public ::testing::Test {
 protected:
  PrefixList list;
};

// Leading, trailing and doubled blanks leave no empty slots.
TEST_F(ReplacePrefixes, StoresEachPieceInOrder) {
  replace_prefixes_from_text(list, " cg_  r_ ");
  EXPECT_EQ(stored(list), (std::vector<std::string>{"cg_", "r_"}));
}

// Each call starts from an empty list, so a shorter text leaves nothing stale behind, and empty
// text leaves count at zero.
TEST_F(ReplacePrefixes, ReplacesWhatWasThere) {
  replace_prefixes_from_text(list, "a_ b_ c_");
  replace_prefixes_from_text(list, "x_");
  EXPECT_EQ(stored(list), (std::vector<std::string>{"x_"}));
  replace_prefixes_from_text(list, "");
  EXPECT_EQ(list.count, 0);
}

TEST_F(ReplacePrefixes, PieceEndsAtItsLineBreak) {
  // add_prefix cuts "cg_\r\nxx" at the CR; "xx" is lost with it.
  replace_prefixes_from_text(list, "cg_\r\nxx r_");
  EXPECT_EQ(stored(list), (std::vector<std::string>{"cg_", "r_"}));
}

// The leading CRLF makes add_prefix store an empty prefix in slot 0, which join_prefixes then
// hides as the lone leading blank.
TEST_F(ReplacePrefixes, LeadingLineBreakGivesEmptySlotThatStaysHidden) {
  replace_prefixes_from_text(list, "\r\ncg_ r_");
  EXPECT_EQ(stored(list), (std::vector<std::string>{"", "r_"}));
  const std::string shown = join_prefixes(list);
  EXPECT_EQ(shown, " r_");
  // Applying the shown text again does not bring the empty prefix back.
  replace_prefixes_from_text(list, shown.c_str());
  EXPECT_EQ(stored(list), (std::vector<std::string>{"r_"}));
}

// Sixty pieces, p0_ to p59_, are offered; the first fifty are stored in order and the rest are
// dropped.
TEST_F(ReplacePrefixes, KeepsFiftyOfSixty) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "p" + std::to_string(i) + "_ ";
  replace_prefixes_from_text(list, text.c_str());
  ASSERT_EQ(list.count, 50);
  EXPECT_EQ(list.items[0], "p0_");
  EXPECT_EQ(list.items[49], "p49_");
}

}  // namespace
}  // namespace ordwell
