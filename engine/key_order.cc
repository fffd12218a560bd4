#include "engine/key_order.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/text.h"
#include "engine/exchange_replay.h"

namespace ordwell {
namespace {

inline const unsigned char* skip_marker(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  if (*p == kPlainValueMarker || *p == kFlaggedValueMarker) ++p;
  return p;
}

inline int32_t signed_byte(unsigned char c) { return static_cast<signed char>(c); }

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
  return signed_byte(*a) - signed_byte(*b);
}

// The bytes step of compare_keys on keys past their markers, with a leading
// "-" read as "+" when fold_signs: the same sign as the real step as long as
// no key begins with ",", the one byte between the two signs.
inline int32_t compare_bytes(const unsigned char* a, const unsigned char* b, bool fold_signs) {
  unsigned char a0 = a[0], b0 = b[0];
  if (fold_signs) {
    if (a0 == '-') a0 = '+';
    if (b0 == '-') b0 = '+';
  }
  if (a0 != b0 || a0 == 0) return signed_byte(a0) - signed_byte(b0);
  ++a;
  ++b;
  while (*a != 0 && *b != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return signed_byte(*a) - signed_byte(*b);
}

// Numbers of two or more digits decide by value, all others (1 to 9) count
// as one level below them.
inline uint32_t number_level(int32_t number) { return number > 9 ? static_cast<uint32_t>(number) : 0; }

}  // namespace

int32_t compare_keys(const char* a, const char* b) {
  // Skipping a marker, "+" or "-" passes no digit, so the first number of
  // the whole text is the first number of the stepped text.
  return compare_stepped(skip_marker(a), skip_marker(b), first_number(a), first_number(b));
}

KeySlot make_key_slot(const char* key, uint32_t entry) { return KeySlot{key, first_number(key), entry}; }

int32_t compare_key_slots(const KeySlot& a, const KeySlot& b) {
  return compare_stepped(skip_marker(a.key), skip_marker(b.key), a.number, b.number);
}

void put_in_byte_order(std::vector<KeySlot>& slots) {
  // Keys are distinct texts, so this is a strict total order.
  std::sort(slots.begin(), slots.end(),
            [](const KeySlot& a, const KeySlot& b) { return std::strcmp(a.key, b.key) < 0; });
}

// How the check below sees compare_keys. A key without a number (or whose
// number reads as 0) compares with every other key by its bytes. Two keys
// with numbers compare by the number's level first (every one-digit number
// is one level below 10), then by bytes. So the keys with numbers are
// ordered consistently among themselves (level, then bytes), all keys are
// ordered consistently by bytes, and the two orders disagree only where a
// pair of numbered keys comes in one order by bytes and in the other by
// levels. Such a pair and a key without a number lying between the two by
// bytes compare in a cycle; with no such key in between, the pair never
// meets anything that it could contradict. Hence: the keys are in one
// strict total order exactly when no two are equal by bytes and, walking
// them in the order of the bytes step, each run of numbered keys between
// two keys without a number lies entirely above the runs before it by
// (level, bytes). The ascending order is then that walk with each such run
// put in (level, bytes) order.
//
// This holds for numbers from 0 to 2^31-1, where the difference x - y does
// not wrap, and while the bytes step is one order: a "+" facing a "-"
// cancels out, so when keys of both signs meet a key beginning with ",",
// which lies between the signs, the check gives up.
namespace {

// The slots as the check and the replay see them: their places in the bytes
// order, and each key's ranks.
struct Ranking {
  std::vector<uint32_t> by_bytes;
  std::vector<RankedKey> keys;
  bool ties = false;  // two keys equal by bytes
};

// False when the keys fall outside what the ranks describe: a number that
// reads as negative, or keys of both signs with a key beginning with ",".
bool rank_keys(const std::vector<KeySlot>& slots, Ranking& ranking) {
  const std::size_t n = slots.size();
  bool plus = false, minus = false, comma = false, plain_bytes = true;
  for (const KeySlot& slot : slots) {
    if (slot.number < 0) return false;
    const unsigned char* stepped = skip_marker(slot.key);
    if (stepped != reinterpret_cast<const unsigned char*>(slot.key)) plain_bytes = false;
    plus = plus || stepped[0] == '+';
    minus = minus || stepped[0] == '-';
    comma = comma || stepped[0] == ',';
    for (const unsigned char* p = stepped; plain_bytes && *p != 0; ++p) {
      if (*p >= 0x80) plain_bytes = false;
    }
  }
  const bool fold_signs = plus && minus;
  if (fold_signs && comma) return false;

  // Without markers, bytes 0x80-0xFF and signs to fold, the bytes order is
  // the byte order the slots are in.
  std::vector<uint32_t>& by_bytes = ranking.by_bytes;
  by_bytes.resize(n);
  for (std::size_t i = 0; i < n; ++i) by_bytes[i] = static_cast<uint32_t>(i);
  const auto bytes_of = [&slots](uint32_t i) { return skip_marker(slots[i].key); };
  if (fold_signs || !plain_bytes) {
    std::sort(by_bytes.begin(), by_bytes.end(), [&](uint32_t a, uint32_t b) {
      return compare_bytes(bytes_of(a), bytes_of(b), fold_signs) < 0;
    });
  }
  ranking.keys.assign(n, RankedKey{false, 0, 0});
  uint32_t rank = 0;
  for (std::size_t r = 0; r < n; ++r) {
    if (r > 0 && compare_bytes(bytes_of(by_bytes[r - 1]), bytes_of(by_bytes[r]), fold_signs) != 0) ++rank;
    if (r > 0 && rank == ranking.keys[by_bytes[r - 1]].byte_rank) ranking.ties = true;
    RankedKey& key = ranking.keys[by_bytes[r]];
    key.byte_rank = rank;
    key.numbered = slots[by_bytes[r]].number != 0;
  }

  // The numbered keys by (level, bytes).
  std::vector<std::pair<uint64_t, uint32_t>> numbered;
  for (std::size_t i = 0; i < n; ++i) {
    if (!ranking.keys[i].numbered) continue;
    numbered.emplace_back((static_cast<uint64_t>(number_level(slots[i].number)) << 32) | ranking.keys[i].byte_rank,
                          static_cast<uint32_t>(i));
  }
  std::sort(numbered.begin(), numbered.end());
  rank = 0;
  for (std::size_t r = 0; r < numbered.size(); ++r) {
    if (r > 0 && numbered[r].first != numbered[r - 1].first) ++rank;
    ranking.keys[numbered[r].second].level_rank = rank;
  }
  return true;
}

// The consistency test described above, on ranked keys without ties.
bool ranks_consistent(const Ranking& ranking) {
  const std::size_t n = ranking.keys.size();
  int64_t below = -1;  // the highest level rank of the runs before
  int64_t run_low = INT64_MAX, run_high = -1;
  for (std::size_t r = 0; r <= n; ++r) {
    if (r < n && ranking.keys[ranking.by_bytes[r]].numbered) {
      const int64_t level = ranking.keys[ranking.by_bytes[r]].level_rank;
      run_low = std::min(run_low, level);
      run_high = std::max(run_high, level);
      continue;
    }
    if (run_high >= 0) {
      if (run_low <= below) return false;
      below = run_high;
    }
    run_low = INT64_MAX;
    run_high = -1;
  }
  return true;
}

// The ascending order of consistent keys: the bytes order with each run of
// numbered keys in (level, bytes) order.
void put_consistent_order(std::vector<KeySlot>& slots, Ranking& ranking) {
  const std::size_t n = slots.size();
  std::vector<uint32_t>& by_bytes = ranking.by_bytes;
  const std::vector<RankedKey>& keys = ranking.keys;
  std::vector<KeySlot> ordered;
  ordered.reserve(n);
  std::size_t run_start = 0;
  for (std::size_t r = 0; r <= n; ++r) {
    if (r < n && keys[by_bytes[r]].numbered) continue;
    std::sort(by_bytes.begin() + static_cast<std::ptrdiff_t>(run_start),
              by_bytes.begin() + static_cast<std::ptrdiff_t>(r),
              [&keys](uint32_t a, uint32_t b) { return keys[a].level_rank < keys[b].level_rank; });
    for (std::size_t k = run_start; k < r; ++k) ordered.push_back(slots[by_bytes[k]]);
    if (r < n) ordered.push_back(slots[by_bytes[r]]);
    run_start = r + 1;
  }
  slots.swap(ordered);
}

}  // namespace

bool order_if_consistent(std::vector<KeySlot>& slots) {
  Ranking ranking;
  if (!rank_keys(slots, ranking) || ranking.ties || !ranks_consistent(ranking)) return false;
  put_consistent_order(slots, ranking);
  return true;
}

bool sort_as_exchange(std::vector<KeySlot>& slots, SortProgress& progress) {
  Ranking ranking;
  if (slots.size() < kRankFrom || !rank_keys(slots, ranking)) return exchange_sort(slots, progress);
  if (!ranking.ties && ranks_consistent(ranking)) {
    put_consistent_order(slots, ranking);
    return true;
  }
  ranking.by_bytes = {};
  std::vector<uint32_t> order;
  if (slots.size() < kReplayFrom) {
    if (!ranked_exchange_sort(ranking.keys, order, progress)) return false;
  } else if (!replay_exchange_sort(ranking.keys, order, progress)) {
    return false;
  }
  std::vector<KeySlot> ordered;
  ordered.reserve(slots.size());
  for (uint32_t i : order) ordered.push_back(slots[i]);
  slots.swap(ordered);
  return true;
}

bool exchange_sort(std::vector<KeySlot>& slots, SortProgress& progress) {
  const std::size_t n = slots.size();
  const bool report = n >= kSortProgressFrom;
  KeySlot* s = slots.data();
  for (std::size_t p = 0; p < n; ++p) {
    if (report && p % kSortProgressStep == 0 && !progress.keep_going(p, n)) return false;
    for (std::size_t q = 0; q < n; ++q) {
      if (q == p) continue;
      if (compare_key_slots(s[q], s[p]) > 0) std::swap(s[p], s[q]);
    }
  }
  if (report) progress.keep_going(n, n);  // done: nothing left to stop
  return true;
}

}  // namespace ordwell
