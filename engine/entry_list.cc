#include "engine/entry_list.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "common/text.h"

namespace ordwell {
namespace {

inline const unsigned char* skip_marker(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  if (*p == kPlainValueMarker || *p == kFlaggedValueMarker) ++p;
  return p;
}

// The shared core of compare_keys: a and b are already past their marker
// bytes, x and y their first numbers.
inline int32_t compare_stepped(const unsigned char* a, const unsigned char* b, int32_t x,
                               int32_t y) {
  // Numbers decide only when they differ, are both non-zero and at least one
  // has two digits; the difference wraps in 32 bits. (Tested before the sign
  // step below: that step passes no digit, so it cannot change the numbers.)
  if (x != y && x != 0 && y != 0 && (x > 9 || y > 9)) {
    return static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y));
  }
  // A "+" facing a "-" cancels out, so +zoom and -zoom compare equal.
  if ((a[0] == '+' && b[0] == '-') || (a[0] == '-' && b[0] == '+')) {
    ++a;
    ++b;
  }
  while (*a != 0 && *b != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return static_cast<int32_t>(static_cast<signed char>(*a)) -
         static_cast<int32_t>(static_cast<signed char>(*b));
}

inline std::size_t hash_key(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

int32_t compare_keys(const char* a, const char* b) {
  // Skipping a marker, "+" or "-" passes no digit, so the first number of
  // the whole text is the first number of the stepped text.
  return compare_stepped(skip_marker(a), skip_marker(b), first_number(a), first_number(b));
}

int32_t EntryList::compare_slots(const Slot& a, const Slot& b) {
  return compare_stepped(reinterpret_cast<const unsigned char*>(a.stepped),
                         reinterpret_cast<const unsigned char*>(b.stepped), a.number, b.number);
}

EntryList::Entry* EntryList::find(std::string_view key, std::size_t hash) const {
  if (buckets_.empty()) return nullptr;
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const uint32_t number = buckets_[i];
    if (number == 0) return nullptr;
    const Entry& entry = entries_[number - 1];
    if (entry.key.size() == key.size() && std::memcmp(entry.key.data(), key.data(), key.size()) == 0) {
      return const_cast<Entry*>(&entry);
    }
  }
}

void EntryList::grow_index() {
  std::vector<uint32_t> old = std::move(buckets_);
  buckets_.assign(old.empty() ? 16 : old.size() * 2, 0);
  const std::size_t mask = buckets_.size() - 1;
  for (uint32_t number : old) {
    if (number == 0) continue;
    std::size_t i = hash_key(entries_[number - 1].key) & mask;
    while (buckets_[i] != 0) i = (i + 1) & mask;
    buckets_[i] = number;
  }
}

void EntryList::add_or_replace(const char* key, const char* value, uint64_t origin) {
  const std::string_view wanted(key);
  const std::size_t hash = hash_key(wanted);
  if (Entry* found = find(wanted, hash)) {
    found->value = value;  // the key keeps its place
    if (found->origin != 0) found->earlier_origins.push_back(found->origin);
    found->origin = origin;
    return;
  }
  if ((entries_.size() + 1) * 2 > buckets_.size()) grow_index();
  entries_.push_back(Entry{std::string(wanted), std::string(value), origin, {}});
  Entry* entry = &entries_.back();
  const std::size_t mask = buckets_.size() - 1;
  std::size_t i = hash & mask;
  while (buckets_[i] != 0) i = (i + 1) & mask;
  buckets_[i] = static_cast<uint32_t>(entries_.size());
  slots_.push_back(Slot{reinterpret_cast<const char*>(skip_marker(entry->key.c_str())),
                        first_number(entry->key.c_str()), entry});
}

void EntryList::for_each(EntryVisitor visitor, void* context) const {
  for (const Slot& slot : slots_) {
    visitor(slot.entry->key.c_str(), slot.entry->value.c_str(), context);
  }
}

void EntryList::for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const {
  for (const Entry& entry : entries_) {
    for (uint64_t earlier : entry.earlier_origins) fn(earlier, entry.origin);
  }
}

namespace {

// A merge sort that stays within bounds whatever the comparison answers.
template <typename T, typename Less>
void merge_sort(std::vector<T>& items, Less less) {
  std::vector<T> buffer(items.size());
  for (std::size_t width = 1; width < items.size(); width *= 2) {
    for (std::size_t left = 0; left < items.size(); left += 2 * width) {
      const std::size_t middle = std::min(left + width, items.size());
      const std::size_t right = std::min(left + 2 * width, items.size());
      std::size_t i = left, j = middle, out = left;
      while (i < middle && j < right) buffer[out++] = less(items[j], items[i]) ? items[j++] : items[i++];
      while (i < middle) buffer[out++] = items[i++];
      while (j < right) buffer[out++] = items[j++];
    }
    items.swap(buffer);
  }
}

}  // namespace

bool EntryList::sort_if_ordered_consistently() {
  // compare_keys is plain byte order (a strict total order on distinct keys)
  // unless numbers of two or more digits, a "+" facing a "-" or a marker
  // byte come into play. Only then must the candidate be checked pair by
  // pair.
  bool plain = true, plus = false, minus = false;
  for (const Slot& slot : slots_) {
    if (slot.number > 9 || slot.stepped != slot.entry->key.c_str()) plain = false;
    plus = plus || slot.stepped[0] == '+';
    minus = minus || slot.stepped[0] == '-';
  }
  if (plus && minus) plain = false;

  std::vector<Slot> candidate = slots_;
  merge_sort(candidate, [](const Slot& a, const Slot& b) { return compare_slots(a, b) < 0; });
  if (!plain) {
    const std::size_t n = candidate.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (compare_slots(candidate[i], candidate[i + 1]) >= 0) return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 2; j < n; ++j) {
        if (compare_slots(candidate[i], candidate[j]) >= 0) return false;
      }
    }
  }
  slots_.swap(candidate);
  return true;
}

void EntryList::sort_entries(bool no_sort) {
  if (no_sort) return;
  // When compare_keys orders this list's keys as one strict total order
  // (every pair agrees with one line-up, so no ties and no cycles), the
  // exchange sort below ends in exactly that ascending line-up, which a
  // merge sort finds faster.
  if (slots_.size() >= kMergeSortFrom && sort_if_ordered_consistently()) return;
  // The program's exchange sort: every place p is compared with every other
  // place q, and the two pairs change places whenever q's key sorts after
  // p's. Its order is the output order, also for keys that compare_keys does
  // not order consistently, so it must stay exactly this procedure.
  const std::size_t n = slots_.size();
  Slot* slots = slots_.data();
  for (std::size_t p = 0; p < n; ++p) {
    for (std::size_t q = 0; q < n; ++q) {
      if (q == p) continue;
      if (compare_slots(slots[q], slots[p]) > 0) std::swap(slots[p], slots[q]);
    }
  }
}

}  // namespace ordwell
