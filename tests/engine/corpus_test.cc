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

enum class Change {
  // Only the order of lines within a group changes: the exchange sort is not
  // idempotent for keys that compare as equal ("+x"/"-x") or that compare in
  // a cycle (digits inside names), so sorting the sorted list again moves them.
  kOrder,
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
    {"05-q2-bindings.cfg", {Change::kOrder, "aliases +zoom and -zoom compare as equal"}},
    {"06-q3-q3config222.cfg", {Change::kOrder, "bind keys + and - compare as equal"}},
    {"08-q3-cpma-my.cfg",
     {Change::kOrder, "cycle cg_mapConfig_cpm22 < cg_mapConfig_cpm3a < cg_mapConfig_default"}},
    {"11-oa-q3config.cfg",
     {Change::kOrder, "keys + and -; cycle cg_draw2D < cg_ch10 < cg_chatBeep < cg_draw2D"}},
    {"14-ql-repconfig.cfg", {Change::kOrder, "cycle clt1 < char10 < clockbgtog < clt1"}},
    {"15-ql-thr0ne.cfg", {Change::kOrder, "aliases +drawTimer/-drawTimer, +lag/-lag"}},
    {"18-urt-q3config.cfg",
     {Change::kOrder, "cycle cg_scopering < cg_scopesr8 < cg_scopeg36 < cg_scopering"}},
    {"20-urt-server.cfg",
     {Change::kFlagWithBlanks, "line 32, a pasted batch line: FOR /F \"tokens=2-4 delims=/- \" ..."}},
    {"21-et-etconfig.cfg", {Change::kOrder, "cycle server9 < server10 < server_motd1 < server9"}},
    {"22-etl-etconfig.cfg", {Change::kOrder, "cycle server9 < server10 < server_motd0 < server9"}},
    {"23-et-autoexec-shorty.cfg", {Change::kOrder, "cycle fs_debug < name1 < fov95 < fs_debug"}},
    {"29-ja-blackdragon.cfg", {Change::kOrder, "cycle sand1 < blast11 < gas11 < tele1 < sand1"}},
    {"36-xon-autoexec.cfg",
     {Change::kOrder, "aliases +dropflag/-dropflag, +nicepic/-nicepic; cycle d < n1 < cts10 < d"}},
    {"37-wsw-config.cfg",
     {Change::kOrder,
      "cycle gl_ext_texture3D < gl_ext_shading_language_100 < gl_ext_shadow < gl_ext_texture3D"}},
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
    if (exception->second.change == Change::kOrder) {
      EXPECT_EQ(first_lines, second_lines) << "more than the order changed";
    } else {
      EXPECT_EQ(first_lines.size(), second_lines.size());
      EXPECT_EQ(lines_missing(first_lines, second_lines), 1u) << "more than one line changed";
    }
  }
}

}  // namespace
}  // namespace ordwell_test
