/*
 * Logs a sort's progress as one line and passes each report to watch, whose answer decides whether
 * the sort goes on.
 */
#include "engine/sort_log.h"

#include <string>

namespace ordwell {
namespace {
constexpr std::size_t kTenths = 10;
}  // namespace

bool SortLog::keep_going(std::size_t placed, std::size_t total) {
  if (placed == 0) {
    tenths_shown_ = 0;
    log_.append(("Sorting " + std::to_string(total) + " keys... ").c_str());
  } else if (placed < total) {
    // With 1500 of 15000 placed this gives 1, so "10% " is shown; the loop fills in tenths skipped
    // between reports.
    const std::size_t tenths = placed * kTenths / total;
    while (tenths_shown_ < tenths) {
      ++tenths_shown_;
      log_.append((std::to_string(tenths_shown_ * kTenths) + "% ").c_str());
    }
  }
  const bool go_on = watch_ == nullptr || watch_->keep_going(placed, total);
  if (placed == total) {
    log_.append("Done.\r\n");
  } else if (!go_on) {
    log_.append("Stopped.\r\n");
  }
  return go_on;
}

}  // namespace ordwell
