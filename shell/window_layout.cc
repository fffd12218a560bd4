/*
 * Places a control by adding rounded shares of the client area's growth to its template position
 * and size. A client area smaller than the template adds nothing.
 */
#include "shell/window_layout.h"

#include <cmath>

namespace ordwell {
namespace {
int share(int extra, double part) {
  // For example, an extra of 100 with part 1/3 gives lround(33.33) = 33, and an extra of -20
  // counts as 0.
  return static_cast<int>(std::lround(static_cast<double>(extra < 0 ? 0 : extra) * part));
}
}  // namespace

LayoutRect anchored(const LayoutRect& initial, int extra_x, int extra_y, const Anchor& anchor) {
  LayoutRect rect;
  rect.left = initial.left + share(extra_x, anchor.move_x);
  rect.top = initial.top + share(extra_y, anchor.move_y);
  rect.width = initial.width + share(extra_x, anchor.grow_x);
  rect.height = initial.height + share(extra_y, anchor.grow_y);
  return rect;
}

}  // namespace ordwell
