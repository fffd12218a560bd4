// Variable grouping: console variables grouped by the prefix of their name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/format_temp.h"
#include "common/limits.h"
#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/collected.h"
#include "engine/entry_list.h"
#include "engine/output_text.h"
#include "engine/scanner.h"

namespace ordwell {

// stored: a value behind its marker byte (plain or flagged, see entry_list.h).
void write_variable_line(const char* name, const char* stored, bool seta, int32_t column,
                         OutputText& out);

// The variables of one conversion. Groups belong to positions of the prefix
// list it is given.
class VariableGroups {
 public:
  // prefixes: the settings' list; when it is empty the built-in list is used
  // from the first variable on, and the log says so.
  VariableGroups(const PrefixList& prefixes, ProgressLog& log);

  // text: the rest of a set-family line, or a whole unrecognised line.
  Collected add(Scanner& scanner, const char* text, uint64_t origin);
  void write(OutputText& out, const Settings& settings, FormatTemp& format_temp);
  void for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const;
  // True when the built-in list stood in for an empty one.
  bool used_default_prefixes() const { return prefixes_ == &defaults_; }
  const PrefixList& prefixes() const { return *prefixes_; }
  const EntryList& group(int index) const { return groups_[static_cast<std::size_t>(index)]; }
  const EntryList& others() const { return others_; }

 private:
  int find_group(const char* name) const;

  ProgressLog& log_;
  PrefixList defaults_;
  const PrefixList* prefixes_;
  std::array<EntryList, kMaxPrefixes> groups_;
  std::array<bool, kMaxPrefixes> seen_{};
  EntryList others_;
  bool others_seen_ = false;
  std::string name_, value_, stored_;  // scratch for add
};

}  // namespace ordwell
