// The check that finds key sets which compare_keys orders as one strict
// total order, and the order it gives them: the ascending order, which the
// exchange sort reaches from any start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/key_order.h"

namespace ordwell_test {
namespace {

using Keys = std::vector<std::string>;

std::vector<ordwell::KeySlot> slots_of(const Keys& keys) {
  std::vector<ordwell::KeySlot> slots;
  for (const std::string& key : keys) slots.push_back(ordwell::make_key_slot(key.c_str(), 0));
  return slots;
}

Keys keys_of(const std::vector<ordwell::KeySlot>& slots) {
  Keys keys;
  for (const ordwell::KeySlot& slot : slots) keys.emplace_back(slot.key);
  return keys;
}

TEST(KeyOrderTest, ConsistentSetsGetTheirAscendingOrder) {
  struct Case {
    Keys input;  // in byte order, as sort_entries hands them over
    Keys expected;
  };
  const Case cases[] = {
      // Letters only: bytes.
      {{"B", "a", "ab", "b"}, {"B", "a", "ab", "b"}},
      // All numbered: one-digit numbers first (by bytes), then by value.
      {{"f1", "f10", "f11", "f2", "g3", "zz_100", "zz_12"},
       {"f1", "f2", "g3", "f10", "f11", "zz_12", "zz_100"}},
      // Keys without a number between runs that agree: a9 before a10 by
      // level, both before b by bytes, and c40, c300 above the run before b.
      {{"a10", "a9", "b", "c300", "c40"}, {"a9", "a10", "b", "c40", "c300"}},
      // A key whose number reads as 0 counts as one without a number.
      {{"a0", "a10", "a9", "b"}, {"a0", "a9", "a10", "b"}},
      // Markers are skipped, bytes 0x80-0xFF sort first, "+" alone needs no
      // folding.
      {{"+b", "a", "\xE9x", "\xFE" "c"}, {"\xE9x", "+b", "a", "\xFE" "c"}},
  };
  for (const Case& c : cases) {
    std::vector<ordwell::KeySlot> slots = slots_of(c.input);
    ASSERT_TRUE(ordwell::order_if_consistent(slots)) << c.input[0];
    EXPECT_EQ(keys_of(slots), c.expected) << c.input[0];
  }
}

TEST(KeyOrderTest, CyclesTiesAndWrappingNumbersAreLeftToTheExchangeSort) {
  const Keys cases[] = {
      // b10 before c by bytes, c before d5 by bytes, d5 before b10 by level.
      {"b10", "c", "d5"},
      {"10", "a", "a1"},
      {"cg_ch10", "cg_chatBeep", "cg_draw2D"},
      // Equal by compare_keys: a sign pair, a key with and without a marker.
      {"+zoom", "-zoom", "attack"},
      {"abc", "b", "\xFE" "abc"},
      // "," lies between the signs: +b before ",", "," before -a, and -a
      // before +b once the signs cancel.
      {"+b", ",", "-a"},
      // 2147483658 reads as a negative 32-bit number; differences wrap.
      {"a10", "b2147483658"},
  };
  for (const Keys& keys : cases) {
    std::vector<ordwell::KeySlot> slots = slots_of(keys);
    EXPECT_FALSE(ordwell::order_if_consistent(slots)) << keys[0];
    EXPECT_EQ(keys_of(slots), keys) << "left unchanged";
  }
}

}  // namespace
}  // namespace ordwell_test
