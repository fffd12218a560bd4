// Bind sorting: every bind line lands in one of nine key categories.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/collected.h"
#include "engine/entry_list.h"
#include "engine/output_text.h"
#include "engine/scanner.h"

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

// Classifies a key as add does; lowercases key in place the same way.
KeyCategory classify_key(char* key);

void write_bind_line(const char* key, const char* value, int32_t column, OutputText& out);

// The binds of one conversion.
class BindGroups {
 public:
  // rest: the line after its bind token (never nullptr).
  Collected add(Scanner& scanner, const char* rest, uint64_t origin);
  bool any() const;
  // Writes every category that holds a bind, in category order, sorting
  // each first unless no_sort.
  void write(OutputText& out, int32_t column, bool no_sort);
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
