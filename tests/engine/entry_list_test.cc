// EntryList: replace-in-place insertion, compare_keys and the exchange sort
// whose exact order (with a non-transitive comparison) is the output order.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <cctype>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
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
      // The equal pair changes its order: from the byte order +zoom, -zoom,
      // attack, p = 0 takes attack ('a' after '+'), p = 1 takes it back
      // from place 0 and leaves -zoom there, p = 2 takes attack again.
      {{"+zoom", "-zoom", "attack"}, {"-zoom", "+zoom", "attack"}},
      {{"attack", "-zoom", "+zoom"}, {"-zoom", "+zoom", "attack"}},
      // An equal pair is exchanged only by a strictly positive comparison:
      // from +a, +zoom, -zoom, p = 0 takes +zoom (and keeps it against the
      // equal -zoom), p = 1 gives +a back to place 0, p = 2 finds nothing
      // that sorts after -zoom.
      {{"+zoom", "-zoom", "+a"}, {"+a", "+zoom", "-zoom"}},
      {{"-zoom", "+zoom"}, {"+zoom", "-zoom"}},
      // Keys that compare in a cycle: a1 before 10 by numbers, 10 before a by
      // bytes, a before a1 by bytes. Every input order starts from the byte
      // order 10, a, a1. p = 0 holds 10, takes a (after 10) at q = 1 and a1
      // (after a) at q = 2: a1, 10, a. p = 1 holds 10: a1 does not sort
      // after it, a does: a1, a, 10. p = 2 holds 10 and takes a from q = 1:
      // a1, 10, a.
      {{"a", "10", "a1"}, {"a1", "10", "a"}},
      {{"a", "a1", "10"}, {"a1", "10", "a"}},
      {{"10", "a1", "a"}, {"a1", "10", "a"}},
      {{"a1", "a", "10"}, {"a1", "10", "a"}},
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

// A value longer than the one before it is stored anew beside a copy of its
// key, a shorter one over the old bytes; lookups and later sorts follow the
// key wherever it now is.
TEST_F(EntryListTest, ValuesGrowAndShrinkUnderTheirKeys) {
  EntryList list;
  list.add_or_replace("b", "1");
  list.add_or_replace("a", "22");
  list.sort_entries(false);
  list.add_or_replace("b", "a longer value");
  list.add_or_replace("a", "3");
  list.add_or_replace("b", "x");
  list.add_or_replace("c10", "4");
  list.add_or_replace("c9", "5");
  EXPECT_EQ(entries_of(list), (Pairs{{"a", "3"}, {"b", "x"}, {"c10", "4"}, {"c9", "5"}}));
  list.sort_entries(false);
  EXPECT_EQ(entries_of(list), (Pairs{{"a", "3"}, {"b", "x"}, {"c9", "5"}, {"c10", "4"}}));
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
// out here on its own so the list's faster paths can be held against it:
// byte order first (std::string compares as memcmp does), then every place
// against every other.
std::vector<std::string> exchange_sorted(std::vector<std::string> keys) {
  std::sort(keys.begin(), keys.end());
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

// Keys the way generated and real configs make them: a prefix, a word, now
// and then a number and a word after it, so that groups mix keys without
// numbers, with one digit and with longer numbers. Sets from one shape are
// consistent (numbers only, or words only), the mix is full of cycles.
Keys generated_keys(std::size_t count, int shape, uint32_t seed) {
  const char* const words[] = {"draw", "ch", "chat", "fov", "max", "show", "a", "b", "zoom", "ext"};
  const auto next = [&seed](uint32_t bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % bound;
  };
  Keys keys;
  while (keys.size() < count) {
    std::string key = shape == 2 ? "" : "cg_";
    key += words[next(10)];
    const uint32_t kind = shape == 0 ? 1 : shape == 1 ? 0 : next(3);
    if (kind == 1) key += std::to_string(next(5) == 0 ? next(10) : next(100000));
    if (kind == 2) key += std::to_string(next(20));
    // Words only need more than two to give enough distinct keys.
    for (int more = shape == 1 ? 3 : 1; more > 0; --more) {
      if (next(3) == 0) key += words[next(10)];
    }
    if (shape == 3 && next(7) == 0) key.insert(0, next(2) ? "+" : "-");
    if (shape == 3 && next(11) == 0) key.insert(0, "\xFE");
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

TEST_F(EntryListTest, LargeGroupsGetTheExchangeOrder) {
  // Numbered keys only (the merge of ordered runs), words only, a mix with
  // cycles, and a mix with signs and markers.
  for (int shape = 0; shape < 4; ++shape) {
    for (std::size_t count : {20u, 60u, 300u, 1500u}) {
      const Keys keys = generated_keys(count, shape, static_cast<uint32_t>(count) * 31u + static_cast<uint32_t>(shape));
      EntryList list;
      for (const std::string& key : keys) list.add_or_replace(key.c_str(), "v");
      list.sort_entries(false);
      ASSERT_EQ(keys_of(list), exchange_sorted(keys)) << "shape " << shape << ", " << count << " keys";
    }
  }
}

// The names a real config sets, gathered roughly as the groups hold them:
// bind keys, variable names by prefix and all together, alias names.
std::vector<Keys> corpus_key_sets(const std::string& text) {
  std::map<std::string, std::set<std::string>> sets;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string command, name;
    if (!(words >> command >> name)) continue;
    for (char& c : command) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    if (name.empty()) continue;
    if (command == "bind") {
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      sets["bind"].insert(name);
    } else if (command == "seta" || command == "set" || command == "sets" || command == "setu") {
      sets["variables"].insert(name);
      sets["prefix " + name.substr(0, name.find('_'))].insert(name);
    } else if (command == "alias") {
      sets["alias"].insert(name);
    }
  }
  std::vector<Keys> out;
  for (const auto& set : sets) out.emplace_back(set.second.rbegin(), set.second.rend());
  return out;
}

TEST_F(EntryListTest, CorpusGroupsGetTheExchangeOrder) {
  const std::vector<std::string> files = corpus_files();
  if (files.empty()) GTEST_SKIP() << "no corpus of game configs (set ORDWELL_CORPUS_DIR)";
  std::size_t groups = 0;
  for (const std::string& file : files) {
    for (const Keys& keys : corpus_key_sets(read_file(file))) {
      EntryList list;
      for (const std::string& key : keys) list.add_or_replace(key.c_str(), "v");
      list.sort_entries(false);
      ASSERT_EQ(keys_of(list), exchange_sorted(keys)) << file << ", first key " << keys[0];
      ++groups;
    }
  }
  EXPECT_GT(groups, files.size());
}

TEST_F(EntryListTest, ShuffledKeysSortToTheSameOrder) {
  // Names as real configs have them, several of which compare in cycles
  // (cg_draw2D before cg_ch10 by numbers, cg_ch10 before cg_chatBeep and
  // cg_chatBeep before cg_draw2D by bytes), with an equal +/- pair.
  const std::vector<std::string> keys = {
      "cg_draw2D", "cg_ch10",    "cg_chatBeep", "cg_fov",     "cg_draw3dIcons", "cg_crosshairSize",
      "cg_ch1",    "cg_teamChatHeight", "cg_gun",  "cg_ch10size", "cg_zoomfov",   "+cg_scores",
      "-cg_scores", "cg_lagometer", "cg_shadows", "cg_marks",    "cg_draw3dIcons2", "cg_forceModel"};
  const std::vector<std::string> expected = exchange_sorted(keys);
  std::vector<std::string> order = keys;
  uint32_t seed = 77;
  for (int round = 0; round < 50; ++round) {
    for (std::size_t i = order.size(); i > 1; --i) {
      seed = seed * 1103515245u + 12345u;
      std::swap(order[i - 1], order[(seed >> 16) % i]);
    }
    EntryList list;
    for (const std::string& key : order) list.add_or_replace(key.c_str(), "v");
    list.sort_entries(false);
    ASSERT_EQ(keys_of(list), expected) << "round " << round;
  }
  // The cycle the set is chosen for, without which any start would do.
  EXPECT_LT(compare_keys("cg_draw2D", "cg_ch10"), 0);
  EXPECT_LT(compare_keys("cg_ch10", "cg_chatBeep"), 0);
  EXPECT_LT(compare_keys("cg_chatBeep", "cg_draw2D"), 0);
}

class RecordingProgress : public ordwell::SortProgress {
 public:
  explicit RecordingProgress(std::size_t stop_at) : stop_at_(stop_at) {}
  bool keep_going(std::size_t placed, std::size_t total) override {
    calls.emplace_back(placed, total);
    return placed < stop_at_;
  }
  std::vector<std::pair<std::size_t, std::size_t>> calls;

 private:
  std::size_t stop_at_;
};

TEST_F(EntryListTest, LongSortsOfKeysInCyclesReportProgressAndCanBeStopped) {
  const Keys keys = generated_keys(ordwell::kSortProgressFrom + 100, 2, 5);  // full of cycles
  const std::size_t n = keys.size();
  Keys in_byte_order = keys;
  std::sort(in_byte_order.begin(), in_byte_order.end());

  EntryList stopped;
  for (const std::string& key : keys) stopped.add_or_replace(key.c_str(), "v");
  RecordingProgress stop(2 * ordwell::kSortProgressStep);
  EXPECT_FALSE(stopped.sort_entries(false, stop));
  EXPECT_EQ(keys_of(stopped), in_byte_order);
  const std::vector<std::pair<std::size_t, std::size_t>> until_stopped = {
      {0, n}, {ordwell::kSortProgressStep, n}, {2 * ordwell::kSortProgressStep, n}};
  EXPECT_EQ(stop.calls, until_stopped);

  EntryList finished, quiet;
  for (const std::string& key : keys) {
    finished.add_or_replace(key.c_str(), "v");
    quiet.add_or_replace(key.c_str(), "v");
  }
  RecordingProgress watch(n + 1);
  EXPECT_TRUE(finished.sort_entries(false, watch));
  quiet.sort_entries(false);
  EXPECT_EQ(keys_of(finished), keys_of(quiet));
  ASSERT_EQ(watch.calls.size(), (n + ordwell::kSortProgressStep - 1) / ordwell::kSortProgressStep + 1);
  EXPECT_EQ(watch.calls.back(), std::make_pair(n, n));

  // A group the faster exact path orders has nothing to report.
  EntryList numbered;
  for (std::size_t i = 1; i <= n; ++i) numbered.add_or_replace(("zz_" + std::to_string(i)).c_str(), "v");
  RecordingProgress unused(0);
  EXPECT_TRUE(numbered.sort_entries(false, unused));
  EXPECT_TRUE(unused.calls.empty());
}

TEST_F(EntryListTest, SortingTwiceGivesTheSameOrder) {
  // Each sort starts again from the byte order, so a second sort changes
  // nothing, also for a cycle and an equal pair.
  for (const Keys& keys : {Keys{"mouse2", "mouse10", "mouse1"}, Keys{"a", "10", "a1", "+x", "-x"}}) {
    EntryList list;
    for (const std::string& key : keys) list.add_or_replace(key.c_str(), "v");
    list.sort_entries(false);
    const Keys once = keys_of(list);
    list.sort_entries(false);
    EXPECT_EQ(keys_of(list), once);
  }
}

}  // namespace
}  // namespace ordwell_test
