// The settings of one config, each in the section the new config writes it
// in: binds by key category, console variables by prefix group, aliases;
// and the name of every exec line, for comparing configs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/binds.h"
#include "engine/comments.h"
#include "engine/entry_list.h"
#include "engine/output_text.h"
#include "engine/sort_progress.h"
#include "engine/variables.h"

namespace ordwell {

class Sections {
 public:
  // Both must outlive the sections; log shows the long sorts.
  Sections(const Settings& settings, ProgressLog& log);
  Sections(const Sections&) = delete;
  Sections& operator=(const Sections&) = delete;

  BindGroups& binds() { return binds_; }
  VariableGroups& variables() { return variables_; }
  const BindGroups& binds() const { return binds_; }
  const VariableGroups& variables() const { return variables_; }
  const EntryList& exec_list() const { return exec_list_; }
  const EntryList& alias_list() const { return alias_list_; }

  // One alias whatever the case of its name (key: lower-cased), as the
  // games run it: the first spelling stays, the last text wins. Returns
  // the spelling it is held under.
  const std::string& store_alias(const std::string& key, const std::string& name, const std::string& text,
                                 uint64_t origin);
  void add_exec(const std::string& name) { exec_list_.add_or_replace(name.c_str(), "0"); }

  // See Conversion::sort and Conversion::may_sort_long.
  bool sort(SortProgress* watch);
  bool may_sort_long() const;
  // Each entry that a later line replaced: fn(earlier origin, winner's).
  void for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const;
  // The binds, console variables and aliases sections, comments with
  // their entries. seta: the seta option may apply (the games have seta).
  void write(OutputText& out, const CommentTable& comments, bool seta);
  // About the bytes the sections take in the output.
  std::size_t output_estimate() const;

 private:
  const Settings& settings_;
  ProgressLog& log_;
  EntryList exec_list_;
  EntryList alias_list_;
  // Lower-cased alias name -> the spelling the list holds it under.
  std::unordered_map<std::string, std::string> alias_spellings_;
  bool alias_seen_ = false;
  BindGroups binds_;
  VariableGroups variables_;
};

}  // namespace ordwell
