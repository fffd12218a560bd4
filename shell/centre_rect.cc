#include "shell/centre_rect.h"

namespace ordwell {
namespace {

long keep_inside(long start, long size, long low, long high) {
  if (start + size > high) start = high - size;
  if (start < low) start = low;
  return start;
}

}  // namespace

ScreenPoint centred_over(const ScreenRect& owner, long width, long height, const ScreenRect& work) {
  // Halves rounded down, the way the system centres DS_CENTER dialogs.
  const long x = owner.left + (owner.right - owner.left - width) / 2;
  const long y = owner.top + (owner.bottom - owner.top - height) / 2;
  return {keep_inside(x, width, work.left, work.right), keep_inside(y, height, work.top, work.bottom)};
}

}  // namespace ordwell
