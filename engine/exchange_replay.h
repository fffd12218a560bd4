// The exchange sort replayed on ranks instead of texts, with the moves that
// it makes found in logarithmic time: its exact order for groups whose keys
// compare in cycles, without n*(n-1) comparisons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sort_progress.h"

namespace ordwell {

// What compare_keys looks at, as ranks (see key_order.cc): two numbered keys
// compare by level_rank, every other pair by byte_rank. Equal ranks compare
// equal.
struct RankedKey {
  bool numbered;
  uint32_t byte_rank;
  uint32_t level_rank;
};

// How a replay ended.
enum class ReplayEnd {
  kSorted,      // order holds the exchange sort's result
  kStopped,     // progress stopped it
  kOverBudget,  // it met more runs than run_budget allows: order is unset
};

// Runs the exchange sort from the order keys are in and leaves in order the
// indices of keys in its resulting order. The work per place grows with the
// number of places where the group is out of order (the runs it meets).
// With run_budget 0, when that makes it dearer than comparing every pair,
// the rest runs as the plain procedure. Otherwise the replay gives up once
// it has met more than run_budget runs, or when the first places meet so
// many that the whole group would (see kTrialPlaces in the source).
ReplayEnd replay_exchange_sort(const std::vector<RankedKey>& keys, std::vector<uint32_t>& order,
                               SortProgress& progress, std::size_t run_budget);
// The exchange sort itself, every pair compared, on the ranks: the same
// result as on the keys' texts at a fraction of the cost of a comparison,
// for groups too small for the replay to pay.
bool ranked_exchange_sort(const std::vector<RankedKey>& keys, std::vector<uint32_t>& order,
                          SortProgress& progress);

}  // namespace ordwell
