// A run whose sort is long: its progress is in the log between reading and
// writing, and a front end that stops it leaves the old output untouched.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/sort_progress.h"
#include "runs/config_run.h"
#include "runs/prepared_run.h"
#include "tests/runs/runs_fixture.h"

namespace ordwell_runs_test {
namespace {

using LongSortTest = RunsTest;

// Stops the sort when asked about stop_at placed keys.
class StopAt : public ordwell::SortProgress {
 public:
  explicit StopAt(std::size_t stop_at) : stop_at_(stop_at) {}
  bool keep_going(std::size_t placed, std::size_t) override {
    ++calls;
    return placed != stop_at_;
  }
  int calls = 0;

 private:
  std::size_t stop_at_;
};

// One group of names that compare in a cycle, long enough to report.
std::string long_sort_config() {
  std::string config = "seta cg_chatBeep 1\r\nseta cg_draw2D 1\r\n";
  for (std::size_t i = 0; i < ordwell::kSortProgressFrom; ++i) {
    config += "seta cg_ch" + std::to_string(i) + " 1\r\n";
  }
  return config;
}

const std::string kKeys = std::to_string(ordwell::kSortProgressFrom + 2);

// The log of a run on long_sort_config stopped during its sort.
Log stopped_log(const std::string& output) {
  return {"Openning files...", "Done.\r\n", "Reading from config...", "Done.\r\n",
          "Sorting " + kKeys + " keys... ", "Stopped.\r\n",
          "Error: The conversion was cancelled.\r\n", "  " + output + ": Not written\r\n"};
}

TEST_F(LongSortTest, StoppedRunKeepsTheOldOutput) {
  write_file(path("in.cfg"), long_sort_config());
  write_file(path("out.cfg"), "old\r\n");
  StopAt stop(ordwell::kSortProgressStep);
  ordwell::RunRequest request;
  request.input = path("in.cfg");
  request.output = path("out.cfg");
  request.progress = &stop;
  EXPECT_FALSE(run(request));
  EXPECT_EQ(stop.calls, 2);
  EXPECT_EQ(log_.messages, stopped_log(path("out.cfg")));
  EXPECT_EQ(read_file(path("out.cfg")), "old\r\n");
  EXPECT_EQ(entries(), (Names{"in.cfg", "out.cfg"}));
}

TEST_F(LongSortTest, WatchedRunWritesWhatAQuietRunWrites) {
  write_file(path("in.cfg"), long_sort_config());
  ASSERT_TRUE(convert(path("in.cfg"), path("quiet.cfg")));
  log_.messages.clear();
  StopAt never(static_cast<std::size_t>(-1));
  ordwell::RunRequest request;
  request.input = path("in.cfg");
  request.output = path("watched.cfg");
  request.progress = &never;
  EXPECT_TRUE(run(request));
  EXPECT_EQ(read_file(path("watched.cfg")), read_file(path("quiet.cfg")));
  const std::string log = log_.joined();
  const std::string sorted = "Reading from config...Done.\r\nSorting " + kKeys +
                             " keys... 10% 20% 30% 40% 50% 60% 70% 80% 90% Done.\r\n"
                             "Writing to config...Done.\r\n";
  EXPECT_NE(log.find(sorted), std::string::npos) << log;
}

// Keeps what the log held when the sort first reported.
class LogAtFirstReport : public ordwell::SortProgress {
 public:
  explicit LogAtFirstReport(const ordwell_test::RecordingLog& log) : log_(log) {}
  bool keep_going(std::size_t, std::size_t) override {
    if (!reported_) seen = log_.joined();
    reported_ = true;
    return true;
  }
  std::string seen;

 private:
  const ordwell_test::RecordingLog& log_;
  bool reported_ = false;
};

// A batch reads the next files ahead of their turn. A file whose sort may
// be long is only read then; it is sorted in its turn, so that its
// progress shows while it runs and the front end can still stop it.
TEST_F(LongSortTest, FileReadAheadIsSortedInItsTurn) {
  write_file(path("in.cfg"), long_sort_config());
  write_file(path("out.cfg"), "old\r\n");
  ordwell::RunRequest request;
  request.input = path("in.cfg");
  request.output = path("out.cfg");
  ordwell::PreparedRun stopped = ordwell::prepare_config(request, settings_);
  EXPECT_NE(stopped.pending, nullptr);
  StopAt stop(ordwell::kSortProgressStep);
  request.progress = &stop;
  EXPECT_FALSE(ordwell::tidy_prepared_config(request, stopped, settings_, log_).success);
  EXPECT_EQ(stop.calls, 2);
  EXPECT_EQ(log_.messages, stopped_log(path("out.cfg")));
  EXPECT_EQ(read_file(path("out.cfg")), "old\r\n");

  log_.messages.clear();
  ASSERT_TRUE(convert(path("in.cfg"), path("in_one_go.cfg")));
  const Log one_go_log = log_.messages;
  log_.messages.clear();
  request.output = path("ahead.cfg");
  ordwell::PreparedRun prepared = ordwell::prepare_config(request, settings_);
  EXPECT_TRUE(log_.messages.empty());
  LogAtFirstReport watch(log_);
  request.progress = &watch;
  EXPECT_TRUE(ordwell::tidy_prepared_config(request, prepared, settings_, log_).success);
  EXPECT_EQ(read_file(path("ahead.cfg")), read_file(path("in_one_go.cfg")));
  EXPECT_EQ(log_.messages, one_go_log);
  // Told as it happened: the line had begun when the sort first reported.
  EXPECT_EQ(watch.seen, "Openning files...Done.\r\nReading from config...Done.\r\nSorting " + kKeys +
                            " keys... ");
}

}  // namespace
}  // namespace ordwell_runs_test
