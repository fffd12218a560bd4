// Bind sorting: every bind lands in one of nine key categories.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/collected.h"
#include "engine/comments.h"
#include "engine/entry_list.h"
#include "engine/output_text.h"
#include "engine/scanner.h"
#include "engine/sort_progress.h"

namespace ordwell {

enum class KeyCategory {
  kNumbers = 0,
  kLetters,
  kSymbols,
  kFKeys,
  kMouse,
  kArrows,
  kKeyPad,
  kWordProcessorKeys,
  kOtherKeys,
};
constexpr int kKeyCategoryCount = 9;

const char* key_category_title(KeyCategory category);

// Classifies a key. A key of two or more bytes is lower-cased in place (the
// games read such names without case); a single character keeps its case,
// since most engines tell "A" from "a".
KeyCategory classify_key(char* key);
// The key as the bind lists hold it: classify_key's spelling.
void normalise_key(std::string& key);

// The value of a bind or alias command: with a double quote in rest, its
// words (one word as it is, several joined by one blank, as the games join
// them); otherwise the rest itself from its first non-blank byte, inner
// blanks kept. present tells an empty quoted value ("") from none.
struct CommandValue {
  std::string text;
  bool present = false;  // a value was given, possibly ""
};
CommandValue read_command_value(Scanner& scanner, const char* rest);

// The binds of one conversion.
class BindGroups {
 public:
  // Stores the bind of key (already normalised) in its category.
  Collected store(const std::string& key, const std::string& value, uint64_t origin);
  // rest: the command after its bind word (never nullptr). Reads key and
  // value and stores them; nothing when either is missing.
  Collected add(Scanner& scanner, const char* rest, uint64_t origin);
  // Writes every category that holds a bind, in category order, sorting
  // each first unless no_sort; comments (may be nullptr) go with their binds.
  void write(OutputText& out, int32_t column, bool no_sort, const CommentTable* comments = nullptr);
  // Sorts every category ahead of write, in the order write takes them;
  // false when progress stopped a sort.
  bool sort(bool no_sort, SortProgress& progress);
  void for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const;
  const EntryList& list(KeyCategory category) const {
    return lists_[static_cast<std::size_t>(category)];
  }

 private:
  std::array<EntryList, kKeyCategoryCount> lists_;
  std::array<bool, kKeyCategoryCount> seen_{};
  std::string key_;  // scratch for add
};

}  // namespace ordwell
