// The commands that are no settings, in the order they run. Every command
// is kept as written and keeps its place relative to the settings as far as
// it matters: those before the first setting stay in the start block, the
// rest run after all settings. A clearing command (unbindall, unaliasall,
// cvar_restart) after the first setting still runs before the settings that
// follow it: at the end of the start block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/comments.h"
#include "engine/note_book.h"
#include "engine/output_text.h"

namespace ordwell {

struct CommandItem {
  enum class Group { kResetBinds, kExec, kCommand } group = Group::kCommand;
  std::string text;  // the exec's file name, or the command as written
  uint32_t line = 0;
  uint32_t offset = 0;
  uint64_t ordinal = 0;
  Comments comments;
  bool dropped = false;  // a later line made it pointless
};

using ItemList = std::vector<CommandItem>;
// An item by its place, which stays valid as items are added.
struct ItemRef {
  ItemList* list = nullptr;
  std::size_t index = 0;
};

// What a kept command waits for: a later line for the same key or name
// that makes it pointless (an unbind before a bind of its key, a setting
// kept as written before another of its name).
enum class Waiting { kBind, kAlias, kVariable };

class CommandOrder {
 public:
  CommandOrder() = default;
  CommandOrder(const CommandOrder&) = delete;
  CommandOrder& operator=(const CommandOrder&) = delete;

  // A setting stored in its section: it places the commands after it.
  void setting_kept(uint64_t ordinal) {
    settings_seen_ = true;
    last_setting_ordinal_ = ordinal;
  }
  // The command numbered ordinal, at place: before or after the settings.
  ItemRef add(CommandItem::Group group, std::string text, LinePlace place, uint64_t ordinal);
  // A clearing command: it runs before every setting that follows it.
  ItemRef add_clearing(CommandItem::Group group, std::string text, LinePlace place, uint64_t ordinal);
  CommandItem& item(ItemRef ref) { return (*ref.list)[ref.index]; }

  void wait(Waiting what, const std::string& key, ItemRef ref) { waiting(what)[key].push_back(ref); }
  bool any_waiting(Waiting what) { return !waiting(what).empty(); }
  // Drops the items that wait for key and returns those not dropped before.
  std::vector<CommandItem*> supersede(Waiting what, const std::string& key);

  // Commands that now run after settings they used to run before.
  std::vector<const CommandItem*> moved_after_settings() const;

  bool start_empty() const;
  // The start block's items (before the settings), grouped under titles.
  void write_start(OutputText& out) const;
  // The items that run after the settings, with their section header.
  void write_last(OutputText& out) const;
  // About the bytes the items take in the output.
  std::size_t output_estimate() const;

 private:
  std::unordered_map<std::string, std::vector<ItemRef>>& waiting(Waiting what);

  bool settings_seen_ = false;
  uint64_t last_setting_ordinal_ = 0;
  ItemList leading_;  // before the first setting
  ItemList clears_;   // clearing commands that came after the first setting
  ItemList last_;     // the other commands after the first setting
  std::unordered_map<std::string, std::vector<ItemRef>> waiting_binds_, waiting_aliases_,
      waiting_variables_;
};

}  // namespace ordwell
