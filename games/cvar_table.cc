#include "games/cvar_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/text.h"

namespace ordwell {
namespace {

// FNV-1a, as scripts/cvar_tables.py hashes the names.
constexpr uint32_t kFnvOffset = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;

uint32_t name_hash(std::string_view name, bool fold) {
  uint32_t hash = kFnvOffset;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(fold ? ascii_lower(c) : c);
    hash *= kFnvPrime;
  }
  return hash;
}

bool same_folded(char a, char b) { return ascii_lower(a) == ascii_lower(b); }

bool equal_folded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_folded(a[i], b[i])) return false;
  }
  return true;
}

// How far a is from b with case ignored: 0, 1 (one byte inserted, deleted
// or changed, or two neighbours swapped) or 2 for anything further.
int edit_distance_up_to_one(std::string_view a, std::string_view b) {
  constexpr int kFurther = 2;
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() - b.size() > 1) return kFurther;
  std::size_t i = 0;
  while (i < b.size() && same_folded(a[i], b[i])) ++i;
  if (a.size() == b.size()) {
    if (i == a.size()) return 0;
    if (equal_folded(a.substr(i + 1), b.substr(i + 1))) return 1;
    const bool swapped = i + 1 < a.size() && same_folded(a[i], b[i + 1]) && same_folded(a[i + 1], b[i]) &&
                         equal_folded(a.substr(i + 2), b.substr(i + 2));
    return swapped ? 1 : kFurther;
  }
  return equal_folded(a.substr(i + 1), b.substr(i)) ? 1 : kFurther;
}

}  // namespace

const CvarTable* CvarTable::find(std::string_view id) {
  for (std::size_t i = 0; i < kCvarTableCount; ++i) {
    if (id == kCvarTables[i].id) return &at(i);
  }
  return nullptr;
}

std::size_t CvarTable::count() { return kCvarTableCount; }

const CvarTable& CvarTable::at(std::size_t index) {
  // Views of constant data: made once, never changed.
  static const std::vector<CvarTable> tables = [] {
    std::vector<CvarTable> all;
    all.reserve(kCvarTableCount);
    for (std::size_t i = 0; i < kCvarTableCount; ++i) all.push_back(CvarTable(&kCvarTables[i]));
    return all;
  }();
  return tables[index];
}

CvarInfo CvarTable::info(uint32_t index) const {
  const CvarRecord& record = data_->records[index];
  CvarInfo info;
  info.name = kCvarText + record.name;
  info.default_value = kCvarText + record.default_value;
  info.alias_of = kCvarText + record.alias_of;
  info.flags = record.flags;
  return info;
}

bool CvarTable::same_name(std::string_view a, std::string_view b) const {
  return data_->folds_case ? equal_folded(a, b) : a == b;
}

bool CvarTable::lookup(std::string_view name, CvarInfo& found) const {
  if (name.empty()) return false;
  const uint32_t mask = data_->slot_count - 1;
  for (uint32_t slot = name_hash(name, data_->folds_case) & mask;; slot = (slot + 1) & mask) {
    const uint16_t entry = data_->slots[slot];
    if (entry == 0) break;
    const uint32_t index = entry - 1u;
    if (same_name(name, kCvarText + data_->records[index].name)) {
      found = info(index);
      return true;
    }
  }
  // "sv_master*": the part before the "*", then something in its place.
  for (uint32_t p = 0; p < data_->pattern_count; ++p) {
    const CvarInfo pattern = info(data_->patterns[p]);
    const std::size_t star = pattern.name.find('*');
    const std::string_view head = pattern.name.substr(0, star);
    if (name.size() > head.size() && same_name(name.substr(0, head.size()), head)) {
      found = pattern;
      return true;
    }
  }
  return false;
}

std::string_view CvarTable::near_name(std::string_view name) const {
  // One edit changes the length by at most one: only those runs are read.
  const std::size_t low = name.size() > 0 ? name.size() - 1 : 0;
  const std::size_t high = std::min<std::size_t>(name.size() + 1, data_->longest);
  std::string_view best;
  for (std::size_t length = low; length <= high; ++length) {
    for (uint32_t i = data_->starts[length]; i < data_->starts[length + 1]; ++i) {
      const CvarRecord& record = data_->records[i];
      if ((record.flags & kCvarPattern) != 0) continue;
      const std::string_view candidate = kCvarText + record.name;
      const int distance = edit_distance_up_to_one(name, candidate);
      // A name that differs only in case is the nearest there is.
      if (distance == 0) return candidate;
      if (distance == 1 && best.empty()) best = candidate;
    }
  }
  return best;
}

}  // namespace ordwell
