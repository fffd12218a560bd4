// Colours of --diff and --compare: which lines get which colour, and the
// NO_COLOR rule.
#include "cli/diff_colour.h"

#include <gtest/gtest.h>

#include <string>

namespace ordwell_test {
namespace {

TEST(DiffColour, LinesByTheirKind) {
  const std::string text =
      "--- a.cfg\n+++ b.cfg\n@@ -1 +1 @@\n-old\r\n+new\r\n same\n// ** BINDS\n\n";
  EXPECT_EQ(ordwell::paint_diff(text, 2),
            "\x1b[1m--- a.cfg\x1b[m\n"
            "\x1b[1m+++ b.cfg\x1b[m\n"
            "\x1b[36m@@ -1 +1 @@\x1b[m\n"
            "\x1b[31m-old\x1b[m\r\n"
            "\x1b[32m+new\x1b[m\r\n"
            " same\n"
            "// ** BINDS\n"
            "\n");
}

TEST(DiffColour, HeaderLinesAreNotTakenForChanges) {
  // A removed line that reads "-- x" starts with "---" in the diff.
  EXPECT_EQ(ordwell::paint_diff("--- a\n+++ b\n--- x\n", 2),
            "\x1b[1m--- a\x1b[m\n\x1b[1m+++ b\x1b[m\n\x1b[31m--- x\x1b[m\n");
}

TEST(DiffColour, NoColorWithAnyValue) {
  EXPECT_TRUE(ordwell::colour_allowed(nullptr));
  EXPECT_TRUE(ordwell::colour_allowed(""));
  EXPECT_FALSE(ordwell::colour_allowed("1"));
  EXPECT_FALSE(ordwell::colour_allowed("0"));
}

}  // namespace
}  // namespace ordwell_test
