// A long sort's line in the log: a figure for each tenth of the keys
// placed, "Done." at the end, "Stopped." when the front end stops it; and
// a whole conversion that is stopped writes nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/conversion.h"
#include "engine/sort_log.h"
#include "tests/support/test_support.h"

namespace {

using Calls = std::vector<std::pair<std::size_t, std::size_t>>;

// Goes on until asked about stop_at placed keys.
class Watch : public ordwell::SortProgress {
 public:
  explicit Watch(std::size_t stop_at) : stop_at_(stop_at) {}
  // Records every call, then answers false only when placed equals stop_at_, so Watch(0) stops at
  // the very first call, which reports 0 placed.
  bool keep_going(std::size_t placed, std::size_t total) override {
    calls.emplace_back(placed, total);
    return placed != stop_at_;
  }
  // Each (placed, total) pair seen, in order, so a test can check that SortLog hands every call on
  // unchanged.
  Calls calls;

 private:
  std::size_t stop_at_;
};

// The largest size_t, a placed count no sort here reaches, so a watch built with it never stops.
constexpr std::size_t kNever = static_cast<std::size_t>(-1);

TEST(SortLogTest, ShowsEachTenthOnceAndHowTheSortEnded) {
  struct Case {
    const char* what;
    Calls calls;
    std::size_t stop_at;
    std::string log;
    bool last_answer;
  };
  // A tenth shows once the placed share reaches it: 64 of 100 is 64%, giving 10% to 60%; 512 of
  // 1000 is 51%, giving 10% to 50%; 384 of 4096 is about 9.4%, so no figure.
  const Case cases[] = {
      {"to the end", {{0, 100}, {64, 100}, {100, 100}}, kNever,
       "Sorting 100 keys... 10% 20% 30% 40% 50% 60% Done.\r\n", true},
      {"tenths not yet reached show nothing", {{0, 4096}, {64, 4096}, {384, 4096}, {4096, 4096}}, kNever,
       "Sorting 4096 keys... Done.\r\n", true},
      {"stopped at the start", {{0, 5000}}, 0, "Sorting 5000 keys... Stopped.\r\n", false},
      {"stopped half-way", {{0, 1000}, {512, 1000}}, 512,
       "Sorting 1000 keys... 10% 20% 30% 40% 50% Stopped.\r\n", false},
      {"two sorts, each on its own line", {{0, 10}, {10, 10}, {0, 20}, {12, 20}, {20, 20}}, kNever,
       "Sorting 10 keys... Done.\r\nSorting 20 keys... 10% 20% 30% 40% 50% 60% Done.\r\n", true},
  };
  // Each case gets a fresh log, watch and SortLog, so figures and lines from one case cannot leak
  // into the next.
  for (const Case& c : cases) {
    ordwell_test::RecordingLog log;
    Watch watch(c.stop_at);
    ordwell::SortLog sort_log(log, &watch);
    bool answer = true;
    // Only the last answer is kept; the stopping cases end on the call the watch refuses.
    for (const auto& call : c.calls) answer = sort_log.keep_going(call.first, call.second);
    EXPECT_EQ(log.joined(), c.log) << c.what;
    EXPECT_EQ(answer, c.last_answer) << c.what;
    // Even the calls that end or stop a sort reach the watch as they were given.
    EXPECT_EQ(watch.calls, c.calls) << c.what;
  }
}

TEST(SortLogTest, WithoutAWatchNothingStops) {
  ordwell_test::RecordingLog log;
  ordwell::SortLog sort_log(log, nullptr);
  // With no watch, every call answers true and the sort still ends with "Done."
  EXPECT_TRUE(sort_log.keep_going(0, 200));
  EXPECT_TRUE(sort_log.keep_going(200, 200));
  EXPECT_EQ(log.joined(), "Sorting 200 keys... Done.\r\n");
}

// One variable group whose keys compare in a cycle ("cg_ch10" < "cg_chatBeep"
// < "cg_draw2D" < "cg_ch10") and large enough to report.
std::string config_with_a_long_sort(std::size_t* keys) {
  std::string config = "seta cg_chatBeep 1\nseta cg_draw2D 1\n";
  // The numbered names cg_ch0, cg_ch1 and so on, plus the two named keys, give the group
  // kSortProgressFrom + 102 keys.
  const std::size_t numbered = ordwell::kSortProgressFrom + 100;
  for (std::size_t i = 0; i < numbered; ++i) config += "seta cg_ch" + std::to_string(i) + " 1\n";
  *keys = numbered + 2;
  return config;
}

TEST(SortLogTest, ALongSortIsShownBetweenReadingAndWriting) {
  std::size_t keys = 0;
  const std::string config = config_with_a_long_sort(&keys);
  ordwell::Settings settings;
  ordwell::reset_default_prefixes(settings.prefixes);
  // A conversion with no log or watch gives the output the watched run must match.
  const ordwell::ConversionResult quiet = ordwell::convert_text(config, settings);

  ordwell_test::RecordingLog log;
  Watch watch(kNever);
  const ordwell::ConversionResult watched = ordwell::convert_text(config, settings, log, &watch);
  EXPECT_FALSE(watched.stopped);
  EXPECT_EQ(watched.output, quiet.output);
  ASSERT_FALSE(watch.calls.empty());
  // The first call reports nothing placed and the last reports all keys placed.
  EXPECT_EQ(watch.calls.front(), std::make_pair(std::size_t{0}, keys));
  EXPECT_EQ(watch.calls.back(), std::make_pair(keys, keys));
  // The size message follows: the config is larger than the oldest engines take.
  const std::string stages = "Reading from config...Done.\r\nSorting " + std::to_string(keys) +
                             " keys... 10% 20% 30% 40% 50% 60% 70% 80% 90% Done.\r\n"
                             "Writing to config...Done.\r\nNote: ";
  // Only the text up to "Note: " is compared, since the size message after it is not fixed here.
  EXPECT_EQ(log.joined().substr(0, stages.size()), stages);
}

TEST(SortLogTest, AStoppedConversionWritesNothing) {
  std::size_t keys = 0;
  const std::string config = config_with_a_long_sort(&keys);
  ordwell::Settings settings;
  ordwell::reset_default_prefixes(settings.prefixes);
  ordwell_test::RecordingLog log;
  // Stops at once, on the first call with 0 placed.
  Watch watch(0);
  const ordwell::ConversionResult result = ordwell::convert_text(config, settings, log, &watch);
  EXPECT_TRUE(result.stopped);
  EXPECT_TRUE(result.output.empty());
  EXPECT_EQ(log.joined(), "Reading from config...Done.\r\nSorting " + std::to_string(keys) +
                              " keys... Stopped.\r\n");
}

}  // namespace
