// End to end over real game configs: every file converts, and converting the
// output again gives the same bytes (the output is a fixed point), except for
// the files listed below with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/settings.h"
#include "tests/engine/engine_fixture.h"

namespace ordwell_test {
namespace {

// The order within a group never changes: every sort starts from the byte
// order of the keys, also for keys that compare as equal ("+x"/"-x") or in a
// cycle (digits inside names).
enum class Change {
  // One variable line changes: its flag was a quoted text with blanks, the
  // flag is written without quotes, so reading it again keeps the first word.
  kFlagWithBlanks,
};

struct Exception {
  Change change;
  const char* reason;
};

// Files whose output legitimately changes when converted a second time.
const std::map<std::string, Exception> kNotFixedPoints = {
    {"03-qw-ezquake-tf.cfg",
     {Change::kFlagWithBlanks, "line 629: msg_trigger tfstart \"MATCH BEGINS NOW\""}},
    {"20-urt-server.cfg",
     {Change::kFlagWithBlanks, "line 32, a pasted batch line: FOR /F \"tokens=2-4 delims=/- \" ..."}},
};

// The lines of a text (split at CR LF), sorted, to compare two outputs
// regardless of order.
std::vector<std::string> sorted_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// How many lines of a are missing from b (as multisets of sorted lines).
std::size_t lines_missing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> missing;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
  return missing.size();
}

class CorpusTest : public EngineTest {};

TEST_F(CorpusTest, EveryFileConvertsAndIsAFixedPoint) {
  const std::vector<std::string> files = corpus_files();
  if (files.empty()) {
    GTEST_SKIP() << "no corpus of game configs (set ORDWELL_CORPUS_DIR)";
  }
  for (const std::string& input : files) {
    const std::string name = std::filesystem::path(input).filename().string();
    SCOPED_TRACE(name);
    fresh();
    log_.messages.clear();
    const std::string once = path("once-" + name);
    ASSERT_TRUE(convert(input, once));
    EXPECT_EQ(log_.messages.back(), "Done. Success!\r\n");

    fresh();
    const std::string twice = path("twice-" + name);
    ASSERT_TRUE(convert(once, twice));
    const std::string first = read_file(once);
    const std::string second = read_file(twice);
    EXPECT_GT(first.size(), 0u);
    const auto exception = kNotFixedPoints.find(name);
    if (exception == kNotFixedPoints.end()) {
      EXPECT_EQ(first, second) << "converting the output again changed it";
      continue;
    }
    SCOPED_TRACE(exception->second.reason);
    EXPECT_NE(first, second) << "listed as changing, but it no longer does";
    const std::vector<std::string> first_lines = sorted_lines(first);
    const std::vector<std::string> second_lines = sorted_lines(second);
    EXPECT_EQ(first_lines.size(), second_lines.size());
    EXPECT_EQ(lines_missing(first_lines, second_lines), 1u) << "more than one line changed";
  }
}

}  // namespace
}  // namespace ordwell_test
