// EntryList: the ordered key/value collection behind every group of the
// output. A key is held once; a later add for the same key replaces the value
// in the key's first place. sort_entries is the program's own exchange sort,
// started from the byte order of the keys, whose exact order (with the
// non-transitive compare_keys) is the output order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/key_order.h"
#include "engine/sort_progress.h"

namespace ordwell {

// One entry as the range gives it: both texts NUL-terminated, valid until
// the list next changes.
struct EntryView {
  const char* key;
  const char* value;
};

class EntryList {
 public:
  EntryList() = default;
  EntryList(const EntryList&) = delete;
  EntryList& operator=(const EntryList&) = delete;

  // origin: where the pair comes from, for the caller's notes (0: nowhere
  // in particular); a replaced value's origin is kept for for_each_replaced.
  // Returns the entry's number, which stays the same through replacements
  // and sorts.
  uint32_t add_or_replace(const char* key, const char* value, uint64_t origin = 0);
  // For a caller that keeps its own index of the keys (and never mixes
  // these with add_or_replace on one list): a key the list does not hold
  // yet, and a new value for entry.
  uint32_t add_new(std::string_view key, std::string_view value, uint64_t origin);
  void replace_value(uint32_t entry, std::string_view value, uint64_t origin) {
    replace_value(entry, value, origin, std::strlen(key_at(entry)));
  }
  const char* key_at(uint32_t entry) const { return entries_[entry].text; }
  const char* value_at(uint32_t entry) const { return view_of(entry).value; }
  // The same for a caller that knows the key's length (key_size), which
  // saves a scan of the key.
  void replace_value(uint32_t entry, std::string_view value, uint64_t origin, std::size_t key_size);
  const char* value_at(uint32_t entry, std::size_t key_size) const {
    return entries_[entry].text + key_size + 1;
  }
  // The program's exchange sort, from the byte order of the keys; no_sort
  // keeps the order of arrival.
  void sort_entries(bool no_sort);
  // The same, reporting to progress on long sorts. False when progress
  // stopped it: the entries are then in the byte order of their keys. A
  // list sorted once is not sorted again until a key is added (the run
  // sorts every group ahead of writing, the writers sort what is not).
  bool sort_entries(bool no_sort, SortProgress& progress);
  // Calls fn(earlier origin, origin of the value that won) for every
  // replaced value, key by key in the order the keys arrived.
  void for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.size() == 0; }

 private:
  // Key and value live in texts_ one after the other, each NUL-terminated,
  // so an entry needs one pointer; a value that does not fit where the old
  // one was is copied anew with its key (the old bytes stay unused). 16
  // bytes: a config of millions of settings keeps them all at once.
  struct Entry {
    char* text;
    uint64_t origin;
  };
  // Entries by number in chunks of 16, 32, 64... entries, allocated as the
  // list grows: entries never move, and an empty list (most of a
  // conversion's groups) allocates nothing.
  class EntryChunks {
   public:
    Entry& operator[](std::size_t number) { return at(number); }
    const Entry& operator[](std::size_t number) const { return at(number); }
    std::size_t size() const { return size_; }
    void push_back(const Entry& entry);

   private:
    static constexpr unsigned kFirstChunkBits = 4;
    // Chunk c holds the numbers from 16 * (2^c - 1) on.
    Entry& at(std::size_t number) const {
      const uint64_t shifted = number + (uint64_t{1} << kFirstChunkBits);
      const unsigned top = 63u - static_cast<unsigned>(__builtin_clzll(shifted));
      return chunks_[top - kFirstChunkBits][shifted - (uint64_t{1} << top)];
    }
    std::vector<std::unique_ptr<Entry[]>> chunks_;
    std::size_t size_ = 0;
  };

 public:
  // The entries in output order: `for (EntryView e : list)`.
  class const_iterator {
   public:
    const_iterator(const EntryList& list, std::size_t place) : list_(&list), place_(place) {}
    EntryView operator*() const { return list_->view_of(list_->entry_in_place(place_)); }
    const_iterator& operator++() {
      ++place_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return place_ == other.place_; }
    bool operator!=(const const_iterator& other) const { return place_ != other.place_; }

   private:
    const EntryList* list_;
    std::size_t place_;
  };
  const_iterator begin() const { return const_iterator(*this, 0); }
  const_iterator end() const { return const_iterator(*this, size()); }

 private:
  struct Replaced {
    uint32_t entry;
    uint64_t origin;
  };
  // NUL-terminated copies in blocks that never move, so entries and slots
  // can point into them.
  class TextStore {
   public:
    // key, NUL, value, NUL; returns where the key starts.
    char* copy(std::string_view key, std::string_view value);

   private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t block_size_ = kFirstBlock;
    static constexpr std::size_t kFirstBlock = 256;
    static constexpr std::size_t kLargestBlock = 1 << 20;
  };

  EntryView view_of(uint32_t entry) const {
    const char* key = entries_[entry].text;
    return EntryView{key, key + std::strlen(key) + 1};
  }
  uint32_t entry_in_place(std::size_t place) const {
    return ordered_ ? slots_[place].entry : static_cast<uint32_t>(place);
  }

  // The entry number + 1 of key, 0 when the list does not hold it.
  uint32_t find(std::string_view key, std::size_t hash) const;
  void grow_index();

  // The output order once a sort has run: one slot per entry. Before it,
  // the order is that of the entry numbers and no slot is made, so a large
  // config does not hold a slot per setting while it is read.
  std::vector<KeySlot> slots_;
  bool ordered_ = false;  // slots_ holds the output order
  bool sorted_ = false;   // slots_ is in sorted order and no key came since
  EntryChunks entries_;
  std::vector<Replaced> replaced_;
  TextStore texts_;
  // key -> entry, so a repeated key is found without walking the chain:
  // open addressing over entry numbers + 1 (0 marks a free bucket), at most
  // half full.
  std::vector<uint32_t> buckets_;
};

}  // namespace ordwell
