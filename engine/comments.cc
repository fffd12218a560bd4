/*
 * Collects a player's comments per entry: Comments::add appends whole lines and joins line-end
 * comments one blank apart, and CommentTable files them under list pointer and key, so repeated
 * adds for one entry merge into one record.
 */
#include "engine/comments.h"

#include <utility>

namespace ordwell {

void Comments::add(const std::vector<std::string>& lines, std::string_view end_comment) {
  above.insert(above.end(), lines.begin(), lines.end());
  if (end_comment.empty()) return;
  if (!trailing.empty()) trailing += ' ';
  trailing.append(end_comment);
}

void Comments::add(Comments&& more) {
  add(more.above, more.trailing);
}

void CommentTable::add(const EntryList* list, std::string_view key, Comments&& comments) {
  // An empty set creates no record, so find stays nullptr for such an entry.
  if (comments.empty()) return;
  by_list_[list][std::string(key)].add(std::move(comments));
}

const Comments* CommentTable::find(const EntryList* list, std::string_view key) const {
  const auto in_list = by_list_.find(list);
  if (in_list == by_list_.end()) return nullptr;
  const auto found = in_list->second.find(std::string(key));
  return found == in_list->second.end() ? nullptr : &found->second;
}

}  // namespace ordwell
