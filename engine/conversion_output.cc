// Writing the organised document of one conversion.
#include <string>
#include <vector>

#include "engine/conversion.h"
#include "engine/document.h"
#include "engine/own_lines.h"

namespace ordwell {
namespace {

const char* group_title(int group) {
  switch (group) {
    case 0:
      return kResetBindsTitle;
    case 1:
      return kExecConfigsTitle;
    default:
      return kCommandsTitle;
  }
}

}  // namespace

void Conversion::write_items(const std::vector<const CommandItem*>& items, OutputText& out) const {
  // Items of one kind in a row make one group.
  for (std::size_t i = 0; i < items.size();) {
    const CommandItem::Group group = items[i]->group;
    write_group_title(group_title(static_cast<int>(group)), out);
    for (; i < items.size() && items[i]->group == group; ++i) {
      const CommandItem& item = *items[i];
      write_comments_above(&item.comments, out);
      if (item.group == CommandItem::Group::kExec) {
        write_exec_line(item.text.c_str(), out, item.comments.trailing);
      } else {
        write_command_line(item.text, out, item.comments.trailing);
      }
    }
    out.put(kLineEnd);
  }
}

std::string Conversion::write() {
  std::string bytes;
  OutputText out(bytes);

  std::vector<const CommandItem*> start;
  for (const ItemList* list : {&leading_, &clears_}) {
    for (const CommandItem& item : *list) {
      if (!item.dropped) start.push_back(&item);
    }
  }
  // The start block stands only when it has more than the intro to hold.
  if (!start.empty() || !top_comments_.empty() || !orphans_.empty()) {
    write_section_header(kStartSection, out);
    write_group_title(settings_.intro_msg, out);
    out.put(kLineEnd);
    if (!top_comments_.empty()) {
      for (const std::string& line : top_comments_) write_comment_line(line, out);
      out.put(kLineEnd);
    }
    write_items(start, out);
    if (!orphans_.empty()) {
      // Comments that stood above nothing that is kept: never dropped.
      write_group_title(kCommentsTitle, out);
      for (const auto& orphan : orphans_) write_comment_line(orphan.second, out);
      out.put(kLineEnd);
    }
  }

  write_section_header(kBindsSection, out);
  binds_.write(out, settings_.blanks_binds, settings_.no_sort != 0, &comments_);
  out.put(kLineEnd);

  write_section_header(kVariablesSection, out);
  variables_.write(out, settings_, &comments_);
  out.put(kLineEnd);

  if (alias_seen_) {
    write_section_header(kAliasesSection, out);
    alias_list_.sort_entries(settings_.no_sort != 0);
    struct Context {
      OutputText* out;
      int32_t column;
      const CommentTable* comments;
      const EntryList* list;
    } context{&out, settings_.blanks_aliases, &comments_, &alias_list_};
    alias_list_.for_each(
        [](const char* name, const char* text, void* c) {
          auto* ctx = static_cast<Context*>(c);
          const Comments* found = ctx->comments->find(ctx->list, name);
          write_comments_above(found, *ctx->out);
          write_alias_line(name, text, ctx->column, *ctx->out,
                           found ? found->trailing : std::string());
        },
        &context);
    out.put(kLineEnd);
  }

  std::vector<const CommandItem*> last;
  for (const CommandItem& item : last_) {
    if (!item.dropped) last.push_back(&item);
  }
  if (!last.empty()) {
    // Commands that ran among or after the settings run after them all.
    write_section_header(kCommandsSection, out);
    for (const CommandItem* item : last) {
      write_comments_above(&item->comments, out);
      if (item->group == CommandItem::Group::kExec) {
        write_exec_line(item->text.c_str(), out, item->comments.trailing);
      } else {
        write_command_line(item->text, out, item->comments.trailing);
      }
    }
    out.put(kLineEnd);
  }

  out.put(kLineEnd);
  out.put(kLineEnd);
  out.put(kEndMarker);
  out.put(kLineEnd);
  out.put(kLineEnd);
  return bytes;
}

}  // namespace ordwell
