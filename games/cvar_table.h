// The console variables a game registers, from its engine's and game code's
// own sources (generated into the program by scripts/cvar_tables.py): what
// the game does with a config line that sets one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "games/cvar_table_data.h"

namespace ordwell {

// A registered cvar's flags (the bits scripts/cvar_tables.py writes).
enum class CvarFlag : uint16_t {
  kArchive = 1 << 0,         // written back to the game's own config
  kReadOnly = 1 << 1,        // set by the game alone
  kInit = 1 << 2,            // only from the command line at start
  kLatch = 1 << 3,           // takes effect at the next restart / map
  kCheat = 1 << 4,           // reset on servers without cheats
  kPattern = 1 << 5,         // "*" stands for a number (sv_master1 ...)
  kDynamicDefault = 1 << 6,  // the default is computed: none is known
  kSetByCode = 1 << 7,       // never registered, created when code sets it
  kScriptCreated = 1 << 8,   // created by the game's start-up scripts
};

// One registered cvar; its texts live as long as the program.
struct CvarInfo {
  std::string_view name;           // as registered
  std::string_view default_value;  // "" when none is known
  std::string_view alias_of;       // for an old name: the cvar it reaches
  uint16_t flags = 0;
  bool has(CvarFlag flag) const { return (flags & static_cast<uint16_t>(flag)) != 0; }
};

class CvarTable {
 public:
  // A table by its id ("q1", "ezquake", "q2", "yq2", "q3", "ioq3", "urt",
  // "rtcw", "et", "etl", "ojk", "dp", "xon", "wsw", "xash", "hl", "cs",
  // "goldsrc"); nullptr for any other.
  static const CvarTable* find(std::string_view id);
  // Every table, in the order above.
  static std::size_t count();
  static const CvarTable& at(std::size_t index);

  std::string_view id() const { return data_->id; }
  // Whether the game ignores ASCII case in cvar names (the Quake 3 family,
  // GoldSrc, Warsow, ezQuake) or compares them exactly (Quake 1 and 2,
  // Yamagi, DarkPlaces and Xonotic).
  bool folds_case() const { return data_->folds_case; }
  std::size_t size() const { return data_->record_count; }

  // The cvar the game finds for name, as the game compares names, or false;
  // a hash look-up, then the few patterns.
  bool lookup(std::string_view name, CvarInfo& info) const;
  // A registered name one edit from name (a byte inserted, deleted or
  // changed, or two neighbours swapped), with case ignored, or "" when
  // none: one that differs only in case first, else the shortest, then the
  // first by lowered name. Meant for names lookup missed.
  std::string_view near_name(std::string_view name) const;

 private:
  explicit CvarTable(const CvarTableData* data) : data_(data) {}
  CvarInfo info(uint32_t index) const;
  bool same_name(std::string_view a, std::string_view b) const;
  const CvarTableData* data_;
};

}  // namespace ordwell
