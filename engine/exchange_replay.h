// The exchange sort replayed on ranks instead of texts, with the moves that
// it makes found in logarithmic time: its exact order for groups whose keys
// compare in cycles, without n*(n-1) comparisons.
#pragma once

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

// Runs the exchange sort from the order keys are in and leaves in order the
// indices of keys in its resulting order. The work per place grows with the
// number of places where the group is out of order; when that makes it
// dearer than comparing every pair, the rest runs as the plain procedure.
// False when progress stopped it.
bool replay_exchange_sort(const std::vector<RankedKey>& keys, std::vector<uint32_t>& order,
                          SortProgress& progress);
// The exchange sort itself, every pair compared, on the ranks: the same
// result as on the keys' texts at a fraction of the cost of a comparison,
// for groups too small for the replay to pay.
bool ranked_exchange_sort(const std::vector<RankedKey>& keys, std::vector<uint32_t>& order,
                          SortProgress& progress);

}  // namespace ordwell
