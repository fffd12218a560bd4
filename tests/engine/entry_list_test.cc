// EntryList: replace-in-place insertion, compare_keys and the exchange sort
// whose exact order (with a non-transitive comparison) is the output order.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/entry_list.h"
#include "common/settings.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

using ordwell::compare_keys;
using ordwell::EntryList;

class EntryListTest : public EngineTest {};

std::vector<std::string> keys_of(const EntryList& list) {
  std::vector<std::string> keys;
  for (const auto& pair : entries_of(list)) keys.push_back(pair.first);
  return keys;
}

using Keys = std::vector<std::string>;

TEST_F(EntryListTest, AddOrReplaceKeepsTheFirstPlace) {
  EntryList list;
  list.add_or_replace("a", "1");
  list.add_or_replace("b", "2");
  list.add_or_replace("a", "3");
  EXPECT_EQ(entries_of(list), (Pairs{{"a", "3"}, {"b", "2"}}));
}

TEST_F(EntryListTest, KeysAreEqualOnlyByteForByte) {
  EntryList list;
  list.add_or_replace("Bind", "1");
  list.add_or_replace("bind", "2");
  list.add_or_replace("+zoom", "3");
  list.add_or_replace("-zoom", "4");
  list.add_or_replace("\xFE" "abc", "5");
  list.add_or_replace("abc", "6");
  EXPECT_EQ(entries_of(list), (Pairs{{"Bind", "1"},
                                     {"bind", "2"},
                                     {"+zoom", "3"},
                                     {"-zoom", "4"},
                                     {"\xFE" "abc", "5"},
                                     {"abc", "6"}}));
}

TEST_F(EntryListTest, StoresCopiesOfTheCallersTexts) {
  EntryList list;
  std::string key = "name";
  std::string value = "value";
  list.add_or_replace(key.c_str(), value.c_str());
  key[0] = 'X';
  value[0] = 'X';
  EXPECT_EQ(entries_of(list), (Pairs{{"name", "value"}}));
}

TEST_F(EntryListTest, CompareKeys) {
  struct Case {
    std::string a;
    std::string b;
    int32_t expected;
  };
  const Case cases[] = {
      {"weapon2", "weapon10", 2 - 10},       // numbers decide
      {"a12", "b3", 12 - 3},                  // even when the texts differ before them
      {"a5", "b3", 'a' - 'b'},                // two single digits: bytes decide
      {"x0", "x00", -'0'},                    // zeros are no numbers; shorter ends first
      {"\xFE" "abc", "abc", 0},               // one marker byte skipped
      {"\xFF" "b", "\xFE" "a", 'b' - 'a'},
      {"\xFE\xFE" "a", "\xFE" "a", -2 - 'a'},  // at most one byte skipped
      {"+a", "-a", 0},                        // a sign pair cancels
      {"\xFE" "+a", "-a", 0},
      {"+a", "+b", 'a' - 'b'},                // two "+" are not skipped
      {"-b", "+a", 'b' - 'a'},
      {"+zoom", "attack", '+' - 'a'},
      {"ab", "abc", -'c'},
      {"ab\xE9", "ab", -23},                  // 0xE9 is -23 as a signed byte
      {"Z", "a", 'Z' - 'a'},
      {"b1", "a2", 'b' - 'a'},
      {"a0", "b12", 'a' - 'b'},               // a number of 0 counts as none
      {"f10", "f9", 10 - 9},
      {"10", "a", '1' - 'a'},
      {"a1", "10", 1 - 10},
      {"a", "a", 0},
      {"", "", 0},
      {"", "a", -'a'},
      // x - y wraps in 32 bits: 10 - INT32_MIN
      {"10", "2147483648", INT32_MIN + 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compare_keys(c.a.c_str(), c.b.c_str()), c.expected)
        << "a '" << c.a << "' b '" << c.b << "'";
  }
}

TEST_F(EntryListTest, SortOrders) {
  struct Case {
    Keys input;
    Keys expected;
  };
  const Case cases[] = {
      {{"f10", "f1", "f2", "f11", "f3"}, {"f1", "f2", "f3", "f10", "f11"}},
      // The equal pair changes its order.
      {{"+zoom", "-zoom", "attack"}, {"-zoom", "+zoom", "attack"}},
      // An equal pair is exchanged only by a strictly positive comparison.
      {{"+zoom", "-zoom", "+a"}, {"+a", "-zoom", "+zoom"}},
      // Keys that compare in a cycle: the exchange sort's own result.
      {{"a", "10", "a1"}, {"a1", "10", "a"}},
      {{"a", "a1", "10"}, {"10", "a", "a1"}},
      {{"10", "a1", "a"}, {"a", "a1", "10"}},
      {{"weapon10", "weapon2", "weapon1"}, {"weapon1", "weapon2", "weapon10"}},
      {{"c", "B", "a", "A"}, {"A", "B", "a", "c"}},
      {{"solo"}, {"solo"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    EntryList list;
    for (const std::string& key : c.input) list.add_or_replace(key.c_str(), "v");
    list.sort_entries(false);
    EXPECT_EQ(keys_of(list), c.expected) << "first input key: "
                                         << (c.input.empty() ? "(none)" : c.input[0]);
  }
}

TEST_F(EntryListTest, SortMovesValuesWithTheirKeys) {
  EntryList list;
  list.add_or_replace("c", "3");
  list.add_or_replace("a", "1");
  list.add_or_replace("b", "2");
  list.sort_entries(false);
  EXPECT_EQ(entries_of(list), (Pairs{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
}

TEST_F(EntryListTest, ReplaceAfterSortUsesTheSortedPlace) {
  EntryList list;
  list.add_or_replace("b", "2");
  list.add_or_replace("a", "1");
  list.sort_entries(false);
  list.add_or_replace("b", "9");
  list.add_or_replace("c", "3");
  list.add_or_replace("a", "0");
  EXPECT_EQ(entries_of(list), (Pairs{{"a", "0"}, {"b", "9"}, {"c", "3"}}));
}

TEST_F(EntryListTest, NoSortKeepsArrivalOrder) {
  EntryList list;
  for (const char* key : {"c", "b", "a", "+zoom", "-zoom"}) list.add_or_replace(key, "v");
  list.sort_entries(true);
  EXPECT_EQ(keys_of(list), (Keys{"c", "b", "a", "+zoom", "-zoom"}));
}

TEST_F(EntryListTest, ReplacedValuesRememberWhereTheyCameFrom) {
  EntryList list;
  list.add_or_replace("a", "1", 10);
  list.add_or_replace("b", "2", 20);
  list.add_or_replace("a", "3", 30);
  list.add_or_replace("a", "4", 40);
  list.add_or_replace("c", "5");     // no origin: nothing to report later
  list.add_or_replace("c", "6", 60);
  std::vector<std::pair<uint64_t, uint64_t>> replaced;
  list.for_each_replaced([&](uint64_t earlier, uint64_t winner) { replaced.emplace_back(earlier, winner); });
  EXPECT_EQ(replaced, (std::vector<std::pair<uint64_t, uint64_t>>{{10, 40}, {30, 40}}));
  EXPECT_EQ(entries_of(list), (Pairs{{"a", "4"}, {"b", "2"}, {"c", "6"}}));
}

// The exchange sort as the program defines it, on plain strings, written
// out here on its own so the list's faster paths can be held against it.
std::vector<std::string> exchange_sorted(std::vector<std::string> keys) {
  for (std::size_t p = 0; p < keys.size(); ++p) {
    for (std::size_t q = 0; q < keys.size(); ++q) {
      if (q != p && ordwell::compare_keys(keys[q].c_str(), keys[p].c_str()) > 0) {
        std::swap(keys[p], keys[q]);
      }
    }
  }
  return keys;
}

TEST_F(EntryListTest, SortGivesTheExchangeOrderForEveryKindOfKeySet) {
  // Sets of plain words, names with numbers (which can compare in cycles),
  // +/- pairs (which compare equal) and marker bytes, large enough for the
  // merge sort to be tried.
  const std::vector<std::string> pieces = {"a", "b", "cg_", "Z", "x", "1", "2", "10", "12",
                                           "007", "+", "-", "\xFE", "\xE9", "_", "99"};
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  for (int round = 0; round < 400; ++round) {
    const uint32_t allowed = 4 + static_cast<uint32_t>(round) % (pieces.size() - 3);
    std::vector<std::string> keys;
    EntryList list;
    const uint32_t count = 1 + next(40);
    for (uint32_t k = 0; k < count; ++k) {
      std::string key;
      for (uint32_t part = 1 + next(4); part > 0; --part) key += pieces[next(allowed)];
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      keys.push_back(key);
      list.add_or_replace(key.c_str(), "v");
    }
    list.sort_entries(false);
    ASSERT_EQ(keys_of(list), exchange_sorted(keys)) << "round " << round;
  }
}

TEST_F(EntryListTest, SortingTwiceIsStableForConsistentKeys) {
  EntryList list;
  for (const char* key : {"mouse2", "mouse10", "mouse1"}) list.add_or_replace(key, "v");
  list.sort_entries(false);
  list.sort_entries(false);
  EXPECT_EQ(keys_of(list), (Keys{"mouse1", "mouse2", "mouse10"}));
}

}  // namespace
}  // namespace ordwell_test
