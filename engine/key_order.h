// The order of a group's keys: compare_keys, the byte order every sort
// starts from, and the exchange sort whose exact result is the output order,
// with a faster way to the same result where compare_keys orders the keys
// consistently.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sort_progress.h"

namespace ordwell {

// Marker bytes in front of stored variable values (see variables.h).
constexpr unsigned char kPlainValueMarker = 0xFE;
constexpr unsigned char kFlaggedValueMarker = 0xFF;

// Positive when a sorts after b, 0 when they count as equal, negative when a
// sorts before b.
int32_t compare_keys(const char* a, const char* b);

// One place of a group: its key, the key's first number (computed once) and
// the entry it stands for.
struct KeySlot {
  const char* key;
  int32_t number;
  uint32_t entry;
};

KeySlot make_key_slot(const char* key, uint32_t entry);
// compare_keys of the two keys.
int32_t compare_key_slots(const KeySlot& a, const KeySlot& b);

// Plain byte order of the whole keys (as memcmp, a key that begins another
// first): the start of every sort, so that its result depends on the keys
// alone, not on the order in which their lines came.
void put_in_byte_order(std::vector<KeySlot>& slots);

// When compare_keys orders these keys as one strict total order (no two
// equal, no cycle), puts them in that ascending order, which is what the
// exchange sort gives from any start, and returns true. Returns false, with
// the slots unchanged, otherwise.
bool order_if_consistent(std::vector<KeySlot>& slots);

// The exchange sort's exact result from the order the slots are in (the
// byte order): the ascending order for consistent keys, a replay of its
// moves for keys in cycles or with equal pairs, the procedure itself for
// the few key sets the replay does not describe. False when progress
// stopped it (the slots are then part-way).
bool sort_as_exchange(std::vector<KeySlot>& slots, SortProgress& progress);
// Below this size the procedure itself costs less than ranking the keys.
constexpr std::size_t kRankFrom = 8;
// Below this size a group the ranks do not order consistently costs less
// in the procedure itself than in the replay of its moves.
constexpr std::size_t kReplayFrom = 128;

// The program's exchange sort, exactly: every place p is compared with
// every other place q, and the two change places whenever q's key sorts
// after p's. False when progress stopped it (the slots are then part-way).
bool exchange_sort(std::vector<KeySlot>& slots, SortProgress& progress);

}  // namespace ordwell
