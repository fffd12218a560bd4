// SortProgress: what a long sort reports while it runs, and how a front end
// stops it. Only the exchange sort itself (the groups that no faster exact
// method covers) reports; everything else finishes too quickly to show.
#pragma once

#include <cstddef>

namespace ordwell {

class SortProgress {
 public:
  virtual ~SortProgress() = default;
  // placed of total entries have their final place. Called now and then
  // (at most every kSortProgressStep places) during a sort of at least
  // kSortProgressFrom entries, and once more with placed == total at its
  // end. Returning false stops the sort; the group is then left in the
  // byte order of its keys and sort_entries reports that it was stopped.
  virtual bool keep_going(std::size_t placed, std::size_t total) = 0;
};

// The default: nothing shown, never stopped.
class NoSortProgress final : public SortProgress {
 public:
  bool keep_going(std::size_t, std::size_t) override { return true; }
};

// Below this many entries a sort takes milliseconds: no reports.
constexpr std::size_t kSortProgressFrom = 4096;
constexpr std::size_t kSortProgressStep = 64;

}  // namespace ordwell
