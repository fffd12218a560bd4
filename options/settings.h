// The one settings record of the program.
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

struct Settings {
  uint8_t no_sort = 0;
  uint8_t seta = 0;
  uint8_t no_unbindall = 0;
  int32_t blanks_sets = 0;
  int32_t blanks_aliases = 0;
  int32_t blanks_binds = 0;
  // Where cfg_options.txt lives; set by the front end.
  std::string options_path;
  // NUL-terminated, at most kMaxIntroLength bytes.
  char intro_msg[kLineBufferSize];
  PrefixList prefixes;
};

extern const char kDefaultIntroMessage[];

Settings& settings();

// The defaults that load_options sets before reading: columns 30/20/30,
// every flag 0. intro_msg and the prefixes are left alone.
void apply_default_options();

// Tests: back to the state at process start (zero fields, empty prefix
// list, the default intro message).
void reset_settings();

}  // namespace ordwell
