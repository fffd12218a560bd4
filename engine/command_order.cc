/*
 * Keeps the commands that are not settings in three lists: leading_ before the first setting,
 * clears_ for clearing commands after it, and last_ for the other commands after it. Calls to
 * setting_kept must come in reading order among the add calls, since each add picks its list from
 * whether a setting was seen. Items are reached through ItemRef, and supersede marks waiting items
 * dropped by key. write_start writes leading_ then clears_, while write_last writes last_ after
 * the settings.
 */
#include "engine/command_order.h"

#include <utility>

#include "engine/document.h"
#include "engine/own_lines.h"

namespace ordwell {
namespace {

// An item's line besides its text: a tab, the command word, a tab, four
// quotes and the line end.
constexpr std::size_t kItemFrame = 16;

// kCommand and any other group fall to the commands title.
const char* group_title(CommandItem::Group group) {
  switch (group) {
    case CommandItem::Group::kResetBinds:
      return kResetBindsTitle;
    case CommandItem::Group::kExec:
      return kExecConfigsTitle;
    default:
      return kCommandsTitle;
  }
}

void write_item(const CommandItem& item, OutputText& out) {
  write_comments_above(&item.comments, out);
  if (item.group == CommandItem::Group::kExec) {
    write_exec_line(item.text.c_str(), out, item.comments.trailing);
  } else {
    write_command_line(item.text, out, item.comments.trailing);
  }
}

// The trailing comment counts one byte more than its text, and each line above adds the item
// frame; trailing "hi" and one line "note" give 3 + 4 + 16 = 23.
std::size_t comment_bytes(const Comments& comments) {
  std::size_t bytes = comments.trailing.size() + 1;
  for (const std::string& line : comments.above) bytes += line.size() + kItemFrame;
  return bytes;
}

}  // namespace

ItemRef CommandOrder::add(CommandItem::Group group, std::string text, LinePlace place, uint64_t ordinal) {
  // Decided once per item: an item added before setting_kept stays in leading_ even after settings
  // follow.
  ItemList& list = settings_seen_ ? last_ : leading_;
  CommandItem item;
  item.group = group;
  item.text = std::move(text);
  item.line = place.number;
  item.offset = place.offset;
  item.ordinal = ordinal;
  list.push_back(std::move(item));
  // An index rather than a pointer, because a later push_back may move the vector's elements.
  return ItemRef{&list, list.size() - 1};
}

ItemRef CommandOrder::add_clearing(CommandItem::Group group, std::string text, LinePlace place,
                                   uint64_t ordinal) {
  // Before any setting, a clearing command is just another leading item.
  if (!settings_seen_) return add(group, std::move(text), place, ordinal);
  // After the first setting it still has to run before every setting that
  // follows it (what came before it is left out): at the end of the start
  // block, after the commands that ran before it.
  CommandItem item;
  item.group = group;
  item.text = std::move(text);
  item.line = place.number;
  item.offset = place.offset;
  item.ordinal = ordinal;
  clears_.push_back(std::move(item));
  return ItemRef{&clears_, clears_.size() - 1};
}

std::unordered_map<std::string, std::vector<ItemRef>>& CommandOrder::waiting(Waiting what) {
  switch (what) {
    case Waiting::kBind:
      return waiting_binds_;
    case Waiting::kAlias:
      return waiting_aliases_;
    default:
      return waiting_variables_;
  }
}

std::vector<CommandItem*> CommandOrder::supersede(Waiting what, const std::string& key) {
  std::vector<CommandItem*> dropped;
  auto& pending = waiting(what);
  const auto found = pending.find(key);
  if (found == pending.end()) return dropped;
  for (ItemRef ref : found->second) {
    CommandItem& waiting_item = item(ref);
    // Items dropped before are skipped, so each item is returned only once.
    if (waiting_item.dropped) continue;
    waiting_item.dropped = true;
    dropped.push_back(&waiting_item);
  }
  // The key is erased, so a later supersede for it finds only items that waited after this call.
  pending.erase(found);
  return dropped;
}

std::vector<const CommandItem*> CommandOrder::moved_after_settings() const {
  std::vector<const CommandItem*> moved;
  for (const CommandItem& item : last_) {
    // An item numbered below the last kept setting ran before it in the input; command 5 with last
    // setting 8 is moved, command 9 is not.
    if (!item.dropped && item.ordinal < last_setting_ordinal_) moved.push_back(&item);
  }
  return moved;
}

bool CommandOrder::start_empty() const {
  for (const ItemList* list : {&leading_, &clears_}) {
    for (const CommandItem& item : *list) {
      if (!item.dropped) return false;
    }
  }
  return true;
}

void CommandOrder::write_start(OutputText& out) const {
  std::vector<const CommandItem*> items;
  for (const ItemList* list : {&leading_, &clears_}) {
    for (const CommandItem& item : *list) {
      if (!item.dropped) items.push_back(&item);
    }
  }
  // Items of one kind in a row make one group.
  for (std::size_t i = 0; i < items.size();) {
    const CommandItem::Group group = items[i]->group;
    write_group_title(group_title(group), out);
    for (; i < items.size() && items[i]->group == group; ++i) write_item(*items[i], out);
    out.put(kLineEnd);
  }
}

void CommandOrder::write_last(OutputText& out) const {
  bool any = false;
  for (const CommandItem& item : last_) {
    if (item.dropped) continue;
    if (!any) {
      // Commands that ran among or after the settings run after them all.
      write_section_header(kCommandsSection, out);
      any = true;
    }
    write_item(item, out);
  }
  if (any) out.put(kLineEnd);
}

std::size_t CommandOrder::output_estimate() const {
  std::size_t bytes = 0;
  for (const ItemList* list : {&leading_, &clears_, &last_}) {
    // Dropped items are counted too, so the sum can exceed what is written.
    for (const CommandItem& item : *list) bytes += item.text.size() + kItemFrame + comment_bytes(item.comments);
  }
  return bytes;
}

}  // namespace ordwell
