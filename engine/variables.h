// Variable grouping: console variables grouped by the prefix of their name,
// plus the operations of the prefix list kept in the Settings record.
#pragma once

#include <array>

#include "common/limits.h"
#include "engine/entry_list.h"
#include "engine/output_file.h"

namespace ordwell {

// text: the rest of a set-family line, or a whole unrecognised line.
void add_variable(const char* text);
void write_variables(OutputFile& out);
void write_variable_line(const char* name, const char* stored, void* out);

// Prefix list operations (the list itself lives in Settings).
void reset_default_prefixes();
// Cuts text in place at its first byte with signed value <= 32, then appends
// it; false (nothing changed) when 50 prefixes are held.
bool add_prefix(char* text);
void clear_prefixes();

constexpr int kBuiltInPrefixCount = 18;
extern const char* const kBuiltInPrefixes[kBuiltInPrefixCount];

struct VariableState {
  std::array<EntryList, kMaxPrefixes> groups;
  std::array<bool, kMaxPrefixes> seen{};
  EntryList others;
  bool others_seen = false;
};
VariableState& variable_state();

}  // namespace ordwell
