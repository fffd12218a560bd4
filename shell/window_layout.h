// How the main window's controls follow its size: each control keeps its
// place and size from the template, moved and stretched by a share of what
// the client area gained.
#pragma once

namespace ordwell {

struct LayoutRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// Shares of the gain: move_x 1 keeps a control at the right edge, grow_x 1
// lets it take all the extra width; buttons in a row move by 1/3, 2/3, ...
struct Anchor {
  double move_x = 0, move_y = 0, grow_x = 0, grow_y = 0;
};

// The control at its template place, for a client area that is extra_x
// wider and extra_y taller than the template's (never less than 0).
LayoutRect anchored(const LayoutRect& initial, int extra_x, int extra_y, const Anchor& anchor);

}  // namespace ordwell
