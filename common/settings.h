// The settings record: what the Options dialog edits and cfg_options.txt
// keeps. A front end owns one and hands it to each conversion read-only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/limits.h"

namespace ordwell {

struct PrefixList {
  std::array<std::string, kMaxPrefixes> items;
  int32_t count = 0;
};

// The game setting's default.
constexpr char kAutoGameSetting[] = "auto";

struct Settings {
  Settings();

  uint8_t no_sort = 0;
  uint8_t seta = 0;
  uint8_t no_unbindall = 0;
  // 1: the player's comments are kept with their settings.
  uint8_t keep_comments = 1;
  int32_t blanks_sets = 0;
  int32_t blanks_aliases = 0;
  int32_t blanks_binds = 0;
  // The game the configs are for: "auto" (decided from each file) or the
  // name of a game or family (games/game_choice.h).
  std::string game = kAutoGameSetting;
  // Where cfg_options.txt lives; set by the front end.
  std::string options_path;
  // NUL-terminated, at most kMaxIntroLength bytes.
  char intro_msg[kLineBufferSize];
  PrefixList prefixes;
};

extern const char kDefaultIntroMessage[];

// The defaults that load_options sets before reading: columns 30/20/30,
// every flag 0 but keep_comments (1), game "auto". intro_msg and the prefixes are left alone.
void apply_default_options(Settings& settings);

// A column as the program uses it: larger values would write that many
// blanks on every line, so they are read as kMaxColumn.
int32_t limit_column(int32_t column);

// The prefix list's operations.
constexpr int kBuiltInPrefixCount = 18;
extern const char* const kBuiltInPrefixes[kBuiltInPrefixCount];
// Appends the 18 built-in prefixes (callers use it on an empty list).
void reset_default_prefixes(PrefixList& list);
// Cuts text in place at its first byte with signed value <= 32, then appends
// it; false (nothing changed) when kMaxPrefixes are held.
bool add_prefix(PrefixList& list, char* text);
void clear_prefixes(PrefixList& list);

}  // namespace ordwell
