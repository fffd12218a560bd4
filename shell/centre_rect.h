// Where a dialog goes so that it stands centred over its owner, yet whole
// on the owner's screen.
#pragma once

namespace ordwell {

struct ScreenRect {
  long left, top, right, bottom;
};

struct ScreenPoint {
  long x, y;
};

// The top-left corner for a window of width x height centred over owner,
// moved inside work (the monitor's work area) where it would stick out;
// a window larger than work keeps its top-left corner in it.
ScreenPoint centred_over(const ScreenRect& owner, long width, long height, const ScreenRect& work);

}  // namespace ordwell
