// Bind sorting: every bind line lands in one of nine key categories.
#pragma once

#include <array>

#include "engine/entry_list.h"
#include "engine/output_file.h"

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

// Classifies a key as add_bind does; lowercases key in place the same way.
KeyCategory classify_key(char* key);

// rest: the line after its bind token (never nullptr).
void add_bind(const char* rest);
void write_binds(OutputFile& out);
void write_bind_line(const char* key, const char* value, void* out);

struct BindState {
  std::array<EntryList, kKeyCategoryCount> lists;
  std::array<bool, kKeyCategoryCount> seen{};
};
BindState& bind_state();

}  // namespace ordwell
