// Variable grouping: console variables grouped by the prefix of their name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/limits.h"
#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/collected.h"
#include "engine/command_word.h"
#include "engine/comments.h"
#include "engine/entry_list.h"
#include "engine/output_text.h"
#include "engine/scanner.h"
#include "engine/sort_progress.h"

namespace ordwell {

// A stored variable value: the byte 1 + the SetWord it is written with,
// then the value behind its marker: kPlainValueMarker and the value, or
// kFlaggedValueMarker, the flag, kFlaggedValueMarker, the value.
//
// Writes one variable line. seta: the option that writes plain "set" and
// bare lines as "seta".
void write_variable_line(const char* name, const char* stored, bool seta, int32_t column,
                         OutputText& out, const std::string& trailing = std::string());
// The SetWord a stored value is written with (before the seta option).
SetWord stored_set_word(const char* stored);

// The variables of one conversion. Groups belong to positions of the prefix
// list it is given. Names that differ only in ASCII case are one variable,
// as the games read them: the first spelling stays, the last value wins.
class VariableGroups {
 public:
  // prefixes: the settings' list; when it is empty the built-in list is used
  // from the first variable on, and the log says so.
  VariableGroups(const PrefixList& prefixes, ProgressLog& log);

  // text: the command after its set-family word (word), or a whole command
  // in the bare form (SetWord::kBare). Nothing is stored without a value.
  Collected add(Scanner& scanner, const char* text, uint64_t origin, SetWord word = SetWord::kSet);
  void write(OutputText& out, const Settings& settings, const CommentTable* comments = nullptr);
  // Sorts every group ahead of write, in the order write takes them; false
  // when progress stopped a sort.
  bool sort(bool no_sort, SortProgress& progress);
  void for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const;
  // True when the built-in list stood in for an empty one.
  bool used_default_prefixes() const { return prefixes_ == &defaults_; }
  const PrefixList& prefixes() const { return *prefixes_; }
  const EntryList& group(int index) const { return groups_[static_cast<std::size_t>(index)]; }
  const EntryList& others() const { return others_; }

 private:
  // A variable by its entry: the key is its first spelling, the stored
  // value's first byte its set word. The entry number + 1 and the list's
  // index share 4 bytes, so the table of a large config stays small.
  static constexpr unsigned kListBits = 6;
  static constexpr uint32_t kListMask = (1u << kListBits) - 1;
  static constexpr uint32_t kMaxListEntries = (1u << (32 - kListBits)) - 2;
  struct Known {
    uint32_t bits = 0;  // 0: a free bucket
    uint32_t entry_plus_one() const { return bits >> kListBits; }
    uint8_t list() const { return static_cast<uint8_t>(bits & kListMask); }
  };
  static constexpr uint8_t kOthersList = kMaxPrefixes;
  static_assert(kOthersList <= kListMask, "a group's index fits Known");
  // Each variable beyond the few one-byte names takes at least five input
  // bytes ("ab 1" and a line end), so no config that is read fills a list.
  static_assert(kMaxInputSize / 5 + 256 < kMaxListEntries, "a list's entries fit Known");
  // Room for the variables of a real config (up to 512) at once: 4 KB.
  static constexpr std::size_t kFirstKnownSlots = 1024;
  int find_group(const char* name) const;
  EntryList& list_of(const Known& known) {
    return known.list() == kOthersList ? others_ : groups_[known.list()];
  }
  Known* find_known(const std::string& name, std::size_t hash);
  void grow_known();

  ProgressLog& log_;
  PrefixList defaults_;
  const PrefixList* prefixes_;
  std::array<EntryList, kMaxPrefixes> groups_;
  std::array<bool, kMaxPrefixes> seen_{};
  EntryList others_;
  bool others_seen_ = false;
  // Every variable by its lower-cased name: open addressing, at most half
  // full, names compared without ASCII case against the entries' keys.
  std::vector<Known> known_;
  std::size_t known_count_ = 0;
  std::string value_, flag_, stored_;  // scratch for add
};

}  // namespace ordwell
