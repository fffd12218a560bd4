#include "engine/key_order.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/text.h"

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
// them in byte order, each run of numbered keys between two keys without a
// number lies entirely above the runs before it by (level, bytes). The
// ascending order is then the byte order with each such run put in
// (level, bytes) order.
//
// This holds for numbers from 0 to 2^31-1, where the difference x - y does
// not wrap, and while the bytes step is one order: a "+" facing a "-"
// cancels out, so when keys of both signs meet a key beginning with ",",
// which lies between the signs, the check gives up.
bool order_if_consistent(std::vector<KeySlot>& slots) {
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

  // by_bytes: the slots' places in the bytes order. Without markers, bytes
  // 0x80-0xFF and signs to fold, that is the byte order they are in.
  std::vector<uint32_t> by_bytes(n);
  for (std::size_t i = 0; i < n; ++i) by_bytes[i] = static_cast<uint32_t>(i);
  const auto bytes_of = [&slots](uint32_t i) { return skip_marker(slots[i].key); };
  if (fold_signs || !plain_bytes) {
    std::sort(by_bytes.begin(), by_bytes.end(), [&](uint32_t a, uint32_t b) {
      return compare_bytes(bytes_of(a), bytes_of(b), fold_signs) < 0;
    });
  }
  // Two keys equal by bytes (+zoom and -zoom, or a key with and without a
  // marker) compare equal: no strict order.
  for (std::size_t i = 1; i < n; ++i) {
    if (compare_bytes(bytes_of(by_bytes[i - 1]), bytes_of(by_bytes[i]), fold_signs) == 0) return false;
  }

  // The numbered keys by (level, bytes); rank[i] is slot i's place there.
  std::vector<uint32_t> byte_rank(n);
  for (std::size_t r = 0; r < n; ++r) byte_rank[by_bytes[r]] = static_cast<uint32_t>(r);
  std::vector<std::pair<uint64_t, uint32_t>> numbered;
  for (std::size_t i = 0; i < n; ++i) {
    if (slots[i].number == 0) continue;
    numbered.emplace_back((static_cast<uint64_t>(number_level(slots[i].number)) << 32) | byte_rank[i],
                          static_cast<uint32_t>(i));
  }
  std::sort(numbered.begin(), numbered.end());
  std::vector<uint32_t>& rank = byte_rank;  // reused: byte ranks are no longer needed
  for (std::size_t r = 0; r < numbered.size(); ++r) rank[numbered[r].second] = static_cast<uint32_t>(r);
  numbered = {};

  // The runs of numbered keys between keys without a number, in bytes
  // order: each must lie above every run before it.
  int64_t below = -1;  // the highest rank of the runs before
  int64_t run_low = INT64_MAX, run_high = -1;
  for (std::size_t r = 0; r <= n; ++r) {
    if (r < n && slots[by_bytes[r]].number != 0) {
      run_low = std::min<int64_t>(run_low, rank[by_bytes[r]]);
      run_high = std::max<int64_t>(run_high, rank[by_bytes[r]]);
      continue;
    }
    if (run_high >= 0) {
      if (run_low <= below) return false;
      below = run_high;
    }
    run_low = INT64_MAX;
    run_high = -1;
  }

  // Consistent: the bytes order with each run in (level, bytes) order.
  std::vector<KeySlot> ordered;
  ordered.reserve(n);
  std::size_t run_start = 0;
  for (std::size_t r = 0; r <= n; ++r) {
    if (r < n && slots[by_bytes[r]].number != 0) continue;
    std::sort(by_bytes.begin() + static_cast<std::ptrdiff_t>(run_start),
              by_bytes.begin() + static_cast<std::ptrdiff_t>(r),
              [&rank](uint32_t a, uint32_t b) { return rank[a] < rank[b]; });
    for (std::size_t k = run_start; k < r; ++k) ordered.push_back(slots[by_bytes[k]]);
    if (r < n) ordered.push_back(slots[by_bytes[r]]);
    run_start = r + 1;
  }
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
