#include "engine/entry_list.h"

#include <utility>

#include "engine/scanner.h"
#include "options/settings.h"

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
  // A "+" facing a "-" cancels out, so +zoom and -zoom compare equal.
  if ((a[0] == '+' && b[0] == '-') || (a[0] == '-' && b[0] == '+')) {
    ++a;
    ++b;
  }
  // Numbers decide only when they differ, are both non-zero and at least one
  // has two digits; the difference wraps like the 32-bit original.
  if (x != y && x != 0 && y != 0 && (x > 9 || y > 9)) {
    return static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y));
  }
  while (*a != 0 && *b != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return static_cast<int32_t>(static_cast<signed char>(*a)) -
         static_cast<int32_t>(static_cast<signed char>(*b));
}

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

void EntryList::add_or_replace(const char* key, const char* value) {
  auto found = index_.find(std::string_view(key));
  if (found != index_.end()) {
    found->second->value = value;
    return;
  }
  auto entry = std::make_unique<Entry>();
  entry->key = key;
  entry->value = value;
  Entry* raw = entry.get();
  storage_.push_back(std::move(entry));
  slots_.push_back(Slot{reinterpret_cast<const char*>(skip_marker(raw->key.c_str())),
                        first_number(raw->key.c_str()), raw});
  index_.emplace(std::string_view(raw->key), raw);
}

void EntryList::for_each(EntryVisitor visitor, void* context) const {
  for (const Slot& slot : slots_) {
    visitor(slot.entry->key.c_str(), slot.entry->value.c_str(), context);
  }
}

void EntryList::sort_entries() {
  if (settings().no_sort != 0) return;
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

void EntryList::clear() {
  index_.clear();
  slots_.clear();
  storage_.clear();
}

}  // namespace ordwell
