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

bool same_folded(char a, char b) { return a == b || ascii_lower(a) == ascii_lower(b); }

unsigned char folded(char c) { return static_cast<unsigned char>(ascii_lower(c)); }

bool equal_folded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_folded(a[i], b[i])) return false;
  }
  return true;
}

// Whether the NUL-terminated stored name is name, as the game compares.
bool stored_is(const char* stored, std::string_view name, bool fold) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (stored[i] == '\0') return false;
    if (fold ? !same_folded(stored[i], name[i]) : stored[i] != name[i]) return false;
  }
  return stored[name.size()] == '\0';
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

// The first count lowered bytes of a stored name (of length size) against
// key's, read from the start or, backwards, from the end: <0, 0 or >0.
int compare_end(const char* stored, std::size_t size, std::string_view key, std::size_t count, bool backwards) {
  for (std::size_t j = 0; j < count; ++j) {
    const unsigned char a = folded(backwards ? stored[size - 1 - j] : stored[j]);
    const unsigned char b = folded(backwards ? key[key.size() - 1 - j] : key[j]);
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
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
  info.alias_of = kCvarText + (record.alias_of_and_flags & kCvarTextMask);
  info.flags = static_cast<uint16_t>(record.alias_of_and_flags >> kCvarTextBits);
  return info;
}

bool CvarTable::lookup(std::string_view name, CvarInfo& found) const {
  if (name.empty()) return false;
  const bool fold = data_->folds_case;
  const uint32_t mask = data_->slot_count - 1;
  for (uint32_t slot = name_hash(name, fold) & mask;; slot = (slot + 1) & mask) {
    const uint16_t entry = data_->slots[slot];
    if (entry == 0) break;
    const uint32_t index = entry - 1u;
    if (stored_is(kCvarText + data_->records[index].name, name, fold)) {
      found = info(index);
      return true;
    }
  }
  // "sv_master*": the part before the "*", then something in its place.
  for (uint32_t p = 0; p < data_->pattern_count; ++p) {
    const CvarInfo pattern = info(data_->patterns[p]);
    const std::string_view head = pattern.name.substr(0, pattern.name.find('*'));
    const std::string_view start = name.substr(0, head.size());
    if (name.size() > head.size() && (fold ? equal_folded(start, head) : start == head)) {
      found = pattern;
      return true;
    }
  }
  return false;
}

std::string_view CvarTable::near_name(std::string_view name) const {
  if (name.empty()) return std::string_view();
  // One edit leaves the first or the last `half` bytes as they were, so
  // only the names of length n-1 to n+1 that start or end so are read: two
  // binary searches in each run.
  const std::size_t half = (name.size() - 1) / 2;
  uint32_t best = UINT32_MAX;
  bool best_same = false;  // differs only in case: the nearest there is
  auto consider = [&](uint32_t index, std::size_t length) {
    const CvarRecord& record = data_->records[index];
    if ((record.alias_of_and_flags >> kCvarTextBits & static_cast<uint32_t>(CvarFlag::kPattern)) != 0) return;
    const int distance = edit_distance_up_to_one(name, std::string_view(kCvarText + record.name, length));
    if (distance > 1) return;
    const bool same = distance == 0;
    if ((same && !best_same) || (same == best_same && index < best)) {
      best = index;
      best_same = same;
    }
  };
  const std::size_t low = name.size() - 1;
  const std::size_t high = std::min<std::size_t>(name.size() + 1, data_->longest);
  for (std::size_t length = std::max<std::size_t>(low, 1); length <= high; ++length) {
    const uint32_t first = data_->starts[length];
    const uint32_t last = data_->starts[length + 1];
    for (const bool backwards : {false, true}) {
      auto record_at = [&](uint32_t position) {
        return backwards ? uint32_t{data_->by_suffix[position]} : position;
      };
      auto key_of = [&](uint32_t position) { return kCvarText + data_->records[record_at(position)].name; };
      uint32_t lo = first;
      uint32_t hi = last;
      while (lo < hi) {
        const uint32_t mid = lo + (hi - lo) / 2;
        if (compare_end(key_of(mid), length, name, half, backwards) < 0) {
          lo = mid + 1;
        } else {
          hi = mid;
        }
      }
      for (uint32_t at = lo; at < last && compare_end(key_of(at), length, name, half, backwards) == 0; ++at) {
        consider(record_at(at), length);
      }
    }
  }
  if (best == UINT32_MAX) return std::string_view();
  return kCvarText + data_->records[best].name;
}

}  // namespace ordwell
