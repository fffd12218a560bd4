// The unified diff of --diff: the form diff -u writes, written out here by
// hand, and for random texts a diff that patch applies and that is no longer
// than the shortest edit.
#include "cli/unified_diff.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "patch_apply.h"

namespace ordwell_test {
namespace {

using ordwell::unified_diff;

struct DiffCase {
  const char* what;
  std::string old_text;
  std::string new_text;
  std::string hunks;  // after the two header lines
};

std::string numbered_lines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += std::to_string(i) + "\n";
  return text;
}

TEST(UnifiedDiff, Form) {
  const DiffCase cases[] = {
      {"one changed line between others", "a\nb\nc\n", "a\nB\nc\n",
       "@@ -1,3 +1,3 @@\n a\n-b\n+B\n c\n"},
      {"lines into an empty text", "", "x\ny\n", "@@ -0,0 +1,2 @@\n+x\n+y\n"},
      {"every line taken out", "x\n", "", "@@ -1 +0,0 @@\n-x\n"},
      {"a last line without its line end", "a\nb", "a\nc",
       "@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+c\n\\ No newline at end of file\n"},
      {"CR LF stays in the lines", "x\r\nz\r\n", "y\r\nz\r\n", "@@ -1,2 +1,2 @@\n-x\r\n+y\r\n z\r\n"},
      {"changes far apart make two hunks with three lines of context", numbered_lines(1, 12),
       "one\n" + numbered_lines(2, 11) + "twelve\n",
       "@@ -1,4 +1,4 @@\n-1\n+one\n 2\n 3\n 4\n@@ -9,4 +9,4 @@\n 9\n 10\n 11\n-12\n+twelve\n"},
      {"changes six lines apart share a hunk", numbered_lines(1, 8), "one\n" + numbered_lines(2, 7) + "eight\n",
       "@@ -1,8 +1,8 @@\n-1\n+one\n 2\n 3\n 4\n 5\n 6\n 7\n-8\n+eight\n"},
      {"a line added in the middle", numbered_lines(1, 8), numbered_lines(1, 4) + "new\n" + numbered_lines(5, 8),
       "@@ -2,6 +2,7 @@\n 2\n 3\n 4\n+new\n 5\n 6\n 7\n"},
  };
  for (const DiffCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(unified_diff(c.old_text, c.new_text, "x.cfg\t(original)", "x.cfg\t(tidied)"),
              "--- x.cfg\t(original)\n+++ x.cfg\t(tidied)\n" + c.hunks);
  }
}

TEST(UnifiedDiff, SameTextsGiveNothing) {
  EXPECT_EQ(unified_diff("a\nb\n", "a\nb\n", "a", "b"), "");
  EXPECT_EQ(unified_diff("", "", "a", "b"), "");
}

// The length of the longest common subsequence of lines, by the textbook
// table: the shortest edit deletes and inserts every other line.
std::size_t common_lines(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::vector<std::size_t>> table(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      table[i][j] = a[i - 1] == b[j - 1] ? table[i - 1][j - 1] + 1
                                         : std::max(table[i - 1][j], table[i][j - 1]);
    }
  }
  return table[a.size()][b.size()];
}

TEST(UnifiedDiff, RandomTextsPatchBackWithTheShortestEdit) {
  std::mt19937 random(20261213);
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> a_lines, b_lines;
    std::string a, b;
    const int a_size = static_cast<int>(random() % 30);
    const int b_size = static_cast<int>(random() % 30);
    // Few distinct lines, so that they repeat and the search has choices.
    for (int i = 0; i < a_size; ++i) a_lines.push_back(std::string(1, static_cast<char>('a' + random() % 4)) + "\n");
    for (int i = 0; i < b_size; ++i) b_lines.push_back(std::string(1, static_cast<char>('a' + random() % 4)) + "\n");
    for (const std::string& l : a_lines) a += l;
    for (const std::string& l : b_lines) b += l;
    if (round % 3 == 0 && !b_lines.empty()) {  // now and then no last line end
      b.pop_back();
      b_lines.back().pop_back();
    }
    SCOPED_TRACE(a + "|" + b);
    const std::string diff = unified_diff(a, b, "a", "b");
    std::string patched;
    ASSERT_TRUE(apply_unified_diff(a, diff, patched)) << diff;
    EXPECT_EQ(patched, b);
    std::size_t removed = 0, added = 0;
    for (std::size_t at = diff.find('\n'); at != std::string::npos && at + 1 < diff.size();
         at = diff.find('\n', at + 1)) {
      if (diff.compare(at + 1, 4, "--- ") == 0 || diff.compare(at + 1, 4, "+++ ") == 0) continue;
      if (diff[at + 1] == '-') ++removed;
      if (diff[at + 1] == '+') ++added;
    }
    const std::size_t common = common_lines(a_lines, b_lines);
    EXPECT_EQ(removed, a_lines.size() - common);
    EXPECT_EQ(added, b_lines.size() - common);
  }
}

// A config rewritten from top to bottom, many megabytes of it: the diff
// comes quickly and still patches back.
TEST(UnifiedDiff, HugeTextsThatShareNothingStayQuick) {
  std::string a, b;
  for (int i = 0; i < 200000; ++i) {
    a += "seta cg_var" + std::to_string(i) + " \"1\"\n";
    b += "\tset\t\"cg_var" + std::to_string(i * 7 % 200000) + "\"    \"1\" \r\n";
  }
  const auto start = std::chrono::steady_clock::now();
  const std::string diff = unified_diff(a, b, "a", "b");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(10));
  std::string patched;
  ASSERT_TRUE(apply_unified_diff(a, diff, patched));
  EXPECT_EQ(patched, b);
}

}  // namespace
}  // namespace ordwell_test
