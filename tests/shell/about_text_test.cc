/*
 * Checks the about text built into a fixed buffer: its hand-counted length, its first and last
 * lines, that fragments join with nothing between them, and that a too-small buffer is cut and
 * still terminated. Each test builds the text afresh through about_text, which also checks the
 * returned length against strlen.
 */
#include "shell/about_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ordwell {
namespace {

// Length of the joined text, fragment by fragment:
//   1: 9           2: 72 + 4 = 76
//   3: 36 ("Written by the Ordwell developers." 34 + CRLF)
//   4: 67 ("E-mail: ordwell@example.org   Web: https://ordwell.example.org/"
//          63 + CRLF CRLF)
//   5..25: 49+67+68+58+70+56+66+11+14+69+69+70+62+66+19+67+63+69+68+69+63
//          = 1213
//   26: 84 ("If you find any other bugs, please report them by e-mail to
//           ordwell@example.org." 80 + CRLF CRLF)
//   27..37: 10+62+70+68+44+70+70+66+10+70+36 = 576
//   the WHAT IS KEPT block before TROUBLESHOOTING:
//          16+67+69+70+69+71+69+37 = 468
//   total: 9 + 76 + 36 + 67 + 1213 + 468 + 84 + 576 = 2529
constexpr std::size_t kExpectedLength = 2529;

// The returned length must equal strlen of the buffer, so the build reports the characters written
// without the terminator.
std::string about_text() {
  char buffer[kAboutTextSize];
  std::size_t length = build_about_text(buffer, sizeof buffer);
  EXPECT_EQ(length, std::strlen(buffer));
  return buffer;
}

TEST(AboutText, HasTheHandCountedLengthAndFits) {
  EXPECT_EQ(about_text().size(), kExpectedLength);
  // With one added for the terminator, 2529 + 1 must still be below kAboutTextSize, so the buffer
  // holds the whole text with at least one byte to spare.
  EXPECT_LT(kExpectedLength + 1, kAboutTextSize);
}

TEST(AboutText, StartsWithNameAndRule) {
  const std::string expected_start =
      "Ordwell\r\n" + std::string(72, '-') + "\r\n\r\n" +
      "Written by the Ordwell developers.\r\n";
  EXPECT_EQ(about_text().compare(0, expected_start.size(), expected_start), 0);
}

TEST(AboutText, EndsWithTheHistory) {
  const std::string expected_end =
      "1.0-1.4: Created the program and fixed some minor bugs, also did some "
      "tweaking for better performance.\r\n\r\n";
  const std::string text = about_text();
  ASSERT_GE(text.size(), expected_end.size());
  EXPECT_EQ(text.substr(text.size() - expected_end.size()), expected_end);
}

TEST(AboutText, JoinsFragmentsWithNothingBetween) {
  const std::string text = about_text();
  // Each probe spans a fragment boundary, so any separator placed between fragments breaks the
  // match.
  EXPECT_NE(text.find("better orginized copy.Easiest way"), std::string::npos);
  EXPECT_NE(text.find("for. \r\n\r\nWHAT IS KEPT: \r\nExec'ing"), std::string::npos);
  EXPECT_NE(text.find("effect differs. \r\n\r\nTROUBLESHOOTING"), std::string::npos);
  EXPECT_NE(text.find("get worse). \r\n1.0-1.4"), std::string::npos);
  EXPECT_NE(text.find("go away.\r\n\r\nIf you find any other bugs"),
            std::string::npos);
  EXPECT_NE(text.find("ordwell@example.org.\r\n\r\nHISTORY:\r\n2.1: Fixed"),
            std::string::npos);
}

TEST(AboutText, SmallBufferIsCutAndTerminated) {
  char buffer[8];
  // An 8-byte buffer keeps 7 characters plus the terminator, and the return value is the cut
  // length, 7, not the full 2529.
  EXPECT_EQ(build_about_text(buffer, sizeof buffer), 7u);
  EXPECT_STREQ(buffer, "Ordwell");
}

}  // namespace
}  // namespace ordwell
