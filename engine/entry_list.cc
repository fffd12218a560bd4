#include "engine/entry_list.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace ordwell {
namespace {

inline std::size_t hash_key(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

char* EntryList::TextStore::copy(std::string_view key, std::string_view value) {
  const std::size_t need = key.size() + 1 + value.size() + 1;
  if (need > left_) {
    // Blocks grow with the list, so small lists stay small and large ones
    // need few blocks; a text longer than a block gets one of its own.
    const std::size_t size = std::max(block_size_, need);
    // Not zeroed: every byte is written before it is read.
    blocks_.push_back(std::unique_ptr<char[]>(new char[size]));
    next_ = blocks_.back().get();
    left_ = size;
    block_size_ = std::min(block_size_ * 2, kLargestBlock);
  }
  char* out = next_;
  std::memcpy(out, key.data(), key.size());
  out[key.size()] = '\0';
  char* value_out = out + key.size() + 1;
  std::memcpy(value_out, value.data(), value.size());
  value_out[value.size()] = '\0';
  next_ += need;
  left_ -= need;
  return out;
}

void EntryList::EntryChunks::push_back(const Entry& entry) {
  const uint64_t shifted = size_ + (uint64_t{1} << kFirstChunkBits);
  // A new chunk starts where shifted is a power of two.
  if ((shifted & (shifted - 1)) == 0) chunks_.push_back(std::unique_ptr<Entry[]>(new Entry[shifted]));
  ++size_;
  at(size_ - 1) = entry;
}

uint32_t EntryList::find(std::string_view key, std::size_t hash) const {
  if (buckets_.empty()) return 0;
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const uint32_t number = buckets_[i];
    if (number == 0) return 0;
    const char* stored = entries_[number - 1].text;
    // The key holds no NUL, so strncmp stops within the stored text.
    if (std::strncmp(stored, key.data(), key.size()) == 0 && stored[key.size()] == '\0') return number;
  }
}

void EntryList::grow_index() {
  std::vector<uint32_t> old = std::move(buckets_);
  buckets_.assign(old.empty() ? 16 : old.size() * 2, 0);
  const std::size_t mask = buckets_.size() - 1;
  for (uint32_t number : old) {
    if (number == 0) continue;
    std::size_t i = hash_key(entries_[number - 1].text) & mask;
    while (buckets_[i] != 0) i = (i + 1) & mask;
    buckets_[i] = number;
  }
}

uint32_t EntryList::add_or_replace(const char* key, const char* value, uint64_t origin) {
  const std::string_view wanted(key);
  const std::size_t hash = hash_key(wanted);
  if (const uint32_t number = find(wanted, hash)) {
    replace_value(number - 1, value, origin, wanted.size());
    return number - 1;
  }
  if ((entries_.size() + 1) * 2 > buckets_.size()) grow_index();
  const uint32_t entry = add_new(wanted, value, origin);
  const std::size_t mask = buckets_.size() - 1;
  std::size_t i = hash & mask;
  while (buckets_[i] != 0) i = (i + 1) & mask;
  buckets_[i] = entry + 1;
  return entry;
}

uint32_t EntryList::add_new(std::string_view key, std::string_view value, uint64_t origin) {
  char* text = texts_.copy(key, value);
  entries_.push_back(Entry{text, origin});
  const uint32_t entry = static_cast<uint32_t>(entries_.size() - 1);
  // After a sort a new key goes last, as it would in the slots' order.
  if (ordered_) slots_.push_back(make_key_slot(text, entry));
  sorted_ = false;
  return entry;
}

void EntryList::replace_value(uint32_t entry, std::string_view value, uint64_t origin,
                              std::size_t key_size) {
  // The key keeps its place; the value is overwritten where it fits.
  Entry& found = entries_[entry];
  char* old_value = found.text + key_size + 1;
  if (value.size() <= std::strlen(old_value)) {
    std::memmove(old_value, value.data(), value.size());
    old_value[value.size()] = '\0';
  } else {
    // Slots may keep the old key's address: only a sort reads it, and a
    // sort makes them anew.
    found.text = texts_.copy(std::string_view(found.text, key_size), value);
  }
  if (found.origin != 0) replaced_.push_back(Replaced{entry, found.origin});
  found.origin = origin;
}

void EntryList::for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const {
  // replaced_ is in the order the values were replaced; a stable counting
  // sort by entry gives them key by key, each key's in that order.
  if (replaced_.empty()) return;
  std::vector<uint32_t> start(entries_.size() + 1, 0);
  for (const Replaced& r : replaced_) ++start[r.entry + 1];
  for (std::size_t e = 1; e < start.size(); ++e) start[e] += start[e - 1];
  std::vector<uint32_t> order(replaced_.size());
  for (std::size_t k = 0; k < replaced_.size(); ++k) order[start[replaced_[k].entry]++] = static_cast<uint32_t>(k);
  for (uint32_t k : order) fn(replaced_[k].origin, entries_[replaced_[k].entry].origin);
}

void EntryList::sort_entries(bool no_sort) {
  NoSortProgress quiet;
  sort_entries(no_sort, quiet);
}

bool EntryList::sort_entries(bool no_sort, SortProgress& progress) {
  if (no_sort || sorted_) return true;
  // Slots are made here, for the group being sorted, from the keys as they
  // are now. Every sort starts from the byte order of the keys, so its
  // result (also for keys that compare_keys orders in a cycle) is the same
  // whatever the order of the lines that brought them, or of the slots.
  slots_.clear();
  slots_.reserve(entries_.size());
  for (uint32_t entry = 0; entry < entries_.size(); ++entry) {
    slots_.push_back(make_key_slot(entries_[entry].text, entry));
  }
  ordered_ = true;
  put_in_byte_order(slots_);
  if (sort_as_exchange(slots_, progress)) {
    sorted_ = true;
    return true;
  }
  put_in_byte_order(slots_);
  return false;
}

}  // namespace ordwell
