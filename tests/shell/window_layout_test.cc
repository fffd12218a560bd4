/*
 * Tests anchored, which moves and grows a control from its template rectangle once the window has
 * gained extra_x and extra_y. The anchor's four numbers are the shares of that gain added to left,
 * top, width and height.
 */
#include "shell/window_layout.h"

#include <gtest/gtest.h>

namespace ordwell {
namespace {

bool same(const LayoutRect& a, const LayoutRect& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

TEST(WindowLayout, ControlsFollowTheirShareOfTheGain) {
  const LayoutRect log{8, 100, 360, 100};
  const struct {
    const char* name;
    Anchor anchor;
    int extra_x, extra_y;
    LayoutRect expected;
  } cases[] = {
      {"fixed", {0, 0, 0, 0}, 90, 60, {8, 100, 360, 100}},
      {"log grows both ways", {0, 0, 1, 1}, 90, 60, {8, 100, 450, 160}},
      {"field grows in width only", {0, 0, 1, 0}, 90, 60, {8, 100, 450, 100}},
      {"button at the right edge", {1, 0, 0, 0}, 90, 60, {98, 100, 360, 100}},
      {"button row below the log", {1.0 / 3, 1, 0, 0}, 90, 60, {38, 160, 360, 100}},
      {"second button of four", {2.0 / 3, 1, 0, 0}, 91, 60, {69, 160, 360, 100}},
      // Smaller than the template never happens (the minimum size), but
      // would keep the template's layout.
      {"shrunk", {0, 0, 1, 1}, -50, -20, {8, 100, 360, 100}},
  };
  // Traced case: the second button gets left 8 + 91 * 2/3 = 68.67, expected as 69, so the offset
  // is rounded to the nearest integer. The "shrunk" case shows that negative gains add nothing.
  for (const auto& c : cases) {
    EXPECT_TRUE(same(anchored(log, c.extra_x, c.extra_y, c.anchor), c.expected)) << c.name;
  }
}

}  // namespace
}  // namespace ordwell
