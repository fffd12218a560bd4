// The layout of the generated cvar tables (games/cvar_tables_generated.cc,
// written by scripts/cvar_tables.py): read through games/cvar_table.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ordwell {

// Offsets into kCvarText; 0 is the empty text.
constexpr unsigned kCvarTextBits = 20;
constexpr uint32_t kCvarTextMask = (1u << kCvarTextBits) - 1;
struct CvarRecord {
  uint32_t name;
  uint32_t default_value;
  // The name an old name reaches (or 0) in the low kCvarTextBits, the
  // CvarFlag bits above them.
  uint32_t alias_of_and_flags;
};

struct CvarTableData {
  const char* id;   // the game, as the data files name it ("ioq3", "xon")
  bool folds_case;  // names compared without ASCII case
  // Sorted by name length, then by ASCII-lowered name.
  const CvarRecord* records;
  uint32_t record_count;
  // Open addressing by FNV-1a of the name: record index + 1, 0 when free.
  const uint16_t* slots;
  uint32_t slot_count;  // a power of two
  // starts[n]: the first record whose name is n bytes or longer, for n up
  // to longest + 1.
  const uint16_t* starts;
  // The records of each length, ordered by their lowered names read
  // backwards (indices into records).
  const uint16_t* by_suffix;
  uint32_t longest;
  // Records of names with a "*" (a number in the game), not in slots.
  const uint16_t* patterns;
  uint32_t pattern_count;
};

extern const char* const kCvarText;
extern const CvarTableData kCvarTables[];
extern const std::size_t kCvarTableCount;

}  // namespace ordwell
