#include "options/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace ordwell {
namespace {

// "Кф" is two 2-byte letters, "€" one 3-byte, "🎮" one 4-byte.
const std::string kMixed = "a\xD0\x9A\xD1\x84\xE2\x82\xAC\xF0\x9F\x8E\xAE" "b";

TEST(Utf8PrefixLength, NeverSplitsACharacter) {
  const struct {
    std::size_t max;
    std::size_t expected;
  } cases[] = {
      {0, 0},  {1, 1},   {2, 1},   {3, 3},   {4, 3},   {5, 5},  {6, 5}, {7, 5},
      {8, 8},  {9, 8},   {10, 8},  {11, 8},  {12, 12}, {13, 13}, {99, 13},
  };
  ASSERT_EQ(kMixed.size(), 13u);
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_prefix_length(kMixed, c.max), c.expected) << "max " << c.max;
  }
}

TEST(Utf8PrefixLength, BytesThatAreNoUtf8CutAnywhere) {
  // Stray continuation bytes and a lone lead byte count one byte each.
  const std::string stray = "ab\x80\x80\x80\x80" "cd";
  EXPECT_EQ(utf8_prefix_length(stray, 3), 3u);
  EXPECT_EQ(utf8_prefix_length(stray, 5), 5u);
  const std::string lone_lead = "a\xE2" "bc";
  EXPECT_EQ(utf8_prefix_length(lone_lead, 2), 2u);
}

TEST(Utf8BoundaryAfter, SkipsTheRestOfACutCharacter) {
  EXPECT_EQ(utf8_boundary_after(kMixed, 0), 0u);
  EXPECT_EQ(utf8_boundary_after(kMixed, 2), 3u);
  EXPECT_EQ(utf8_boundary_after(kMixed, 6), 8u);
  EXPECT_EQ(utf8_boundary_after(kMixed, 9), 12u);
  EXPECT_EQ(utf8_boundary_after(kMixed, 13), 13u);
  EXPECT_EQ(utf8_boundary_after(kMixed, 20), 20u);
}

TEST(Utf16Length, CountsWhatWindowsCounts) {
  EXPECT_EQ(utf16_length(""), 0u);
  EXPECT_EQ(utf16_length("C:\\cfg"), 6u);
  // a, К, ф, € one unit each; the emoji a surrogate pair; b one.
  EXPECT_EQ(utf16_length(kMixed), 7u);
}

}  // namespace
}  // namespace ordwell
