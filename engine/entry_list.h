// EntryList: the ordered key/value collection behind every group of the
// output. A key is held once; a later add for the same key replaces the value
// in the key's first place. sort_entries is the program's own exchange sort,
// started from the byte order of the keys, whose exact order (with the
// non-transitive compare_keys) is the output order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/key_order.h"
#include "engine/sort_progress.h"

namespace ordwell {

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
  // The program's exchange sort, from the byte order of the keys; no_sort
  // keeps the order of arrival.
  void sort_entries(bool no_sort);
  // The same, reporting to progress on long sorts. False when progress
  // stopped it: the entries are then in the byte order of their keys.
  bool sort_entries(bool no_sort, SortProgress& progress);
  // Calls fn(earlier origin, origin of the value that won) for every
  // replaced value, key by key in the order the keys arrived.
  void for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const;

  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }

 private:
  // Key and value live in texts_; a value that does not fit where the old
  // one was is copied anew (the old bytes stay unused).
  struct Entry {
    const char* key;
    char* value;
    uint64_t origin;
  };
  struct Replaced {
    uint32_t entry;
    uint64_t origin;
  };
  // NUL-terminated copies in blocks that never move, so entries and slots
  // can point into them.
  class TextStore {
   public:
    char* copy(std::string_view text);

   private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t block_size_ = kFirstBlock;
    static constexpr std::size_t kFirstBlock = 256;
    static constexpr std::size_t kLargestBlock = 1 << 20;
  };

  // The entry number + 1 of key, 0 when the list does not hold it.
  uint32_t find(std::string_view key, std::size_t hash) const;
  void grow_index();

  // The chain: one slot per entry, in output order.
  std::vector<KeySlot> slots_;
  // A deque only appends, so entries never move.
  std::deque<Entry> entries_;
  std::vector<Replaced> replaced_;
  TextStore texts_;
  // key -> entry, so a repeated key is found without walking the chain:
  // open addressing over entry numbers + 1 (0 marks a free bucket), at most
  // half full.
  std::vector<uint32_t> buckets_;
};

}  // namespace ordwell
