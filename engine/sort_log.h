// Shows the run's long sorts in its log, one line each, as the other stages
// are shown: "Sorting 15000 keys... 10% 20% ... 90% Done." (a figure for
// each tenth of the keys placed), or "... Stopped." when the front end's
// own progress stopped it. Only sorts that report (see SortProgress) get a
// line, so a real config's log is unchanged.
#pragma once

#include <cstddef>

#include "common/progress_log.h"
#include "engine/sort_progress.h"

namespace ordwell {

class SortLog final : public SortProgress {
 public:
  // watch (may be nullptr) is told the same and decides whether to go on.
  SortLog(ProgressLog& log, SortProgress* watch) : log_(log), watch_(watch) {}
  bool keep_going(std::size_t placed, std::size_t total) override;

 private:
  ProgressLog& log_;
  SortProgress* watch_;
  std::size_t tenths_shown_ = 0;
};

}  // namespace ordwell
