// EntryList: the ordered key/value collection behind every group of the
// output. A key is held once; a later add for the same key replaces the value
// in the key's first place. sort_entries is the program's own exchange sort,
// whose exact order (with the non-transitive compare_keys) is the output
// order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ordwell {

// Marker bytes in front of stored variable values (see variables.h).
constexpr unsigned char kPlainValueMarker = 0xFE;
constexpr unsigned char kFlaggedValueMarker = 0xFF;

// Positive when a sorts after b, 0 when they count as equal, negative when a
// sorts before b.
int32_t compare_keys(const char* a, const char* b);

using EntryVisitor = void (*)(const char* key, const char* value, void* context);

class EntryList {
 public:
  EntryList() = default;
  EntryList(const EntryList&) = delete;
  EntryList& operator=(const EntryList&) = delete;

  // origin: where the pair comes from, for the caller's notes (0: nowhere
  // in particular); a replaced value's origin is kept for for_each_replaced.
  void add_or_replace(const char* key, const char* value, uint64_t origin = 0);
  void for_each(EntryVisitor visitor, void* context) const;
  // The program's exchange sort; no_sort keeps the order of arrival.
  void sort_entries(bool no_sort);
  // Calls fn(earlier origin, origin of the value that won) for every
  // replaced value.
  void for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const;

  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }

 private:
  struct Entry {
    std::string key;
    std::string value;
    uint64_t origin = 0;
    std::vector<uint64_t> earlier_origins;
  };
  // One place of the chain. The sort exchanges whole slots, which is the
  // same as exchanging the keys and values of two entries.
  struct Slot {
    const char* stepped;  // key past a marker byte (compare_keys step 1)
    int32_t number;       // first_number of the key, computed once
    Entry* entry;
  };
  static int32_t compare_slots(const Slot& a, const Slot& b);
  // Sorts by a merge sort and returns true when compare_keys orders the keys
  // consistently; false, with the list unchanged, otherwise.
  bool sort_if_ordered_consistently();
  // Below this size the exchange sort costs less than the check.
  static constexpr std::size_t kMergeSortFrom = 8;
  Entry* find(std::string_view key, std::size_t hash) const;
  void grow_index();

  std::vector<Slot> slots_;
  // Entries never move in memory (a deque only appends), so slots and the
  // index can point at them.
  std::deque<Entry> entries_;
  // key -> entry, so a repeated key is found without walking the chain:
  // open addressing over entry numbers + 1 (0 marks a free bucket), at most
  // half full.
  std::vector<uint32_t> buckets_;
};

}  // namespace ordwell
