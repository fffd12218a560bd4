// The player's comments that travel with an entry of the output: the comment
// lines directly above its input lines and the comments at their ends.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ordwell {

class EntryList;

struct Comments {
  std::vector<std::string> above;  // whole comment lines, in input order
  std::string trailing;            // the line-end comments, in input order, one blank apart

  bool empty() const { return above.empty() && trailing.empty(); }
  void add(const std::vector<std::string>& lines, std::string_view end_comment);
  void add(Comments&& more);
};

// The line-end comments of an entry, empty when it has none (no copy made).
inline const std::string& trailing_of(const Comments* found) {
  static const std::string none;
  return found ? found->trailing : none;
}

// Comments by entry: a list and a key in it. An entry that several lines
// set collects the comments of all of them.
class CommentTable {
 public:
  void add(const EntryList* list, std::string_view key, Comments&& comments);
  // nullptr when the entry has none.
  const Comments* find(const EntryList* list, std::string_view key) const;
  bool empty() const { return by_list_.empty(); }

 private:
  std::unordered_map<const EntryList*, std::unordered_map<std::string, Comments>> by_list_;
};

}  // namespace ordwell
