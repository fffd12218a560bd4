#include "shell/centre_rect.h"

#include <gtest/gtest.h>

namespace ordwell {
namespace {

const ScreenRect kWork = {0, 0, 1024, 738};

TEST(CentredOver, CentresOnTheOwner) {
  // Owner 400 x 300 at 100,50; a 200 x 100 window goes 100 and 100 in.
  const ScreenPoint p = centred_over({100, 50, 500, 350}, 200, 100, kWork);
  EXPECT_EQ(p.x, 200);
  EXPECT_EQ(p.y, 150);
}

TEST(CentredOver, LargerThanTheOwnerReachesOverItsEdges) {
  const ScreenPoint p = centred_over({300, 300, 400, 400}, 201, 151, kWork);
  EXPECT_EQ(p.x, 250);  // (100 - 201) / 2 rounds towards zero: -50
  EXPECT_EQ(p.y, 275);
}

TEST(CentredOver, StaysOnTheWorkArea) {
  EXPECT_EQ(centred_over({-300, -200, -100, 0}, 300, 300, kWork).x, 0);
  EXPECT_EQ(centred_over({-300, -200, -100, 0}, 300, 300, kWork).y, 0);
  const ScreenPoint low_right = centred_over({900, 700, 1100, 800}, 300, 200, kWork);
  EXPECT_EQ(low_right.x, 1024 - 300);
  EXPECT_EQ(low_right.y, 738 - 200);
  // Wider than the work area: the left edge stays visible.
  EXPECT_EQ(centred_over({0, 0, 100, 100}, 2000, 100, kWork).x, 0);
}

}  // namespace
}  // namespace ordwell
