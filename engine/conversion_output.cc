// Writing the organised document of one conversion.
#include <cstring>
#include <string>
#include <vector>

#include "engine/conversion.h"
#include "engine/document.h"
#include "engine/own_lines.h"
#include "engine/sort_log.h"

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

// An entry's line besides its key, value and padding: a tab, the longest
// command word, a tab, four quotes and the line end.
constexpr std::size_t kEntryFrame = 16;
// Section headers, group titles and the end marker, with room to spare.
constexpr std::size_t kDocumentFrame = 4096;

std::size_t laid_out_bytes(const EntryList& list, int32_t column) {
  const long long target = limit_column(column);
  std::size_t bytes = 0;
  for (const EntryView entry : list) {
    const std::size_t key = std::strlen(entry.key);
    const long long blanks = target - static_cast<long long>(key);
    bytes += key + std::strlen(entry.value) + kEntryFrame + static_cast<std::size_t>(blanks > 0 ? blanks : 1);
  }
  return bytes;
}

std::size_t comment_bytes(const Comments& comments) {
  std::size_t bytes = comments.trailing.size() + 1;
  for (const std::string& line : comments.above) bytes += line.size() + kEntryFrame;
  return bytes;
}

}  // namespace

std::size_t Conversion::output_estimate() const {
  std::size_t bytes = kDocumentFrame;
  for (int c = 0; c < kKeyCategoryCount; ++c) {
    bytes += laid_out_bytes(binds_.list(static_cast<KeyCategory>(c)), settings_.blanks_binds);
  }
  for (int32_t g = 0; g < variables_.prefixes().count; ++g) {
    bytes += laid_out_bytes(variables_.group(g), settings_.blanks_sets);
  }
  bytes += laid_out_bytes(variables_.others(), settings_.blanks_sets);
  bytes += laid_out_bytes(alias_list_, settings_.blanks_aliases);
  for (const ItemList* list : {&leading_, &clears_, &last_}) {
    for (const CommandItem& item : *list) bytes += item.text.size() + kEntryFrame + comment_bytes(item.comments);
  }
  for (const std::string& line : top_comments_) bytes += line.size() + kEntryFrame;
  for (const auto& orphan : orphans_) bytes += orphan.second.size() + kEntryFrame;
  return bytes;
}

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

bool Conversion::sort(SortProgress* watch) {
  const bool no_sort = settings_.no_sort != 0;
  SortLog progress(log_, watch);
  return binds_.sort(no_sort, progress) && variables_.sort(no_sort, progress) &&
         alias_list_.sort_entries(no_sort, progress);
}

bool Conversion::may_sort_long() const {
  const auto long_list = [](const EntryList& list) { return list.size() >= kSortProgressFrom; };
  for (int category = 0; category < kKeyCategoryCount; ++category) {
    if (long_list(binds_.list(static_cast<KeyCategory>(category)))) return true;
  }
  for (int group = 0; group < kMaxPrefixes; ++group) {
    if (long_list(variables_.group(group))) return true;
  }
  return long_list(variables_.others()) || long_list(alias_list_);
}

std::string Conversion::write() {
  std::string bytes;
  // Reserved once, so a large output is neither copied as it grows nor
  // left with up to twice its size in spare room (comments on settings are
  // not counted: they are few).
  bytes.reserve(output_estimate());
  OutputText out(bytes);
  write_document(out);
  return bytes;
}

std::size_t Conversion::write(OutputSink& sink) {
  std::string piece;
  // A piece is passed on once it reaches kOutputPieceBytes, so it rarely
  // outgrows this.
  piece.reserve(2 * kOutputPieceBytes);
  OutputText out(piece, sink);
  write_document(out);
  out.flush();
  return out.size();
}

void Conversion::write_document(OutputText& out) {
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
    for (const EntryView alias : alias_list_) {
      const Comments* found = comments_.find(&alias_list_, alias.key);
      write_comments_above(found, out);
      write_alias_line(alias.key, alias.value, settings_.blanks_aliases, out, trailing_of(found));
    }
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
}

}  // namespace ordwell
