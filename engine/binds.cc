#include "engine/binds.h"

#include <cstring>

#include "engine/convert.h"
#include "engine/scanner.h"
#include "options/settings.h"

namespace ordwell {
namespace {

BindState g_bind_state;

const char* const kTitles[kKeyCategoryCount] = {
    "Numbers", "Letters", "Symbols", "F Keys", "Mouse",
    "Arrows",  "Key Pad", "Word Processor Keys", "Other Keys",
};

// Bytes are compared as signed values, so 0x80-0xFF are neither digits nor
// letters.
bool is_digit(char c, char low, char high) {
  return static_cast<signed char>(c) >= low && static_cast<signed char>(c) <= high;
}
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_f_key(const char* k, std::size_t length) {
  if (k[0] != 'f') return false;
  if (length == 2) return is_digit(k[1], '1', '9');
  return length == 3 && k[1] == '1' && is_digit(k[2], '0', '2');  // f10..f12
}

bool is_mouse_key(const char* k, std::size_t length) {
  if (begins_with(k, "mouse") && length > 5 && is_digit(k[5], '0', '9')) return true;
  return begins_with(k, "mwheel") && length > 6;
}

bool is_word_processor_key(const char* k) {
  return begins_with(k, "ins") || std::strcmp(k, "home") == 0 || std::strcmp(k, "pgup") == 0 ||
         std::strcmp(k, "pgdn") == 0 || std::strcmp(k, "end") == 0 || begins_with(k, "del");
}

}  // namespace

BindState& bind_state() { return g_bind_state; }

const char* key_category_title(KeyCategory category) {
  return kTitles[static_cast<int>(category)];
}

KeyCategory classify_key(char* key) {
  std::size_t length = std::strlen(key);
  if (length == 1) {
    if (is_digit(key[0], '0', '9')) return KeyCategory::kNumbers;
    if (is_letter(key[0])) {
      lowercase_until(key, '\0');
      return KeyCategory::kLetters;
    }
    return KeyCategory::kSymbols;
  }
  lowercase_until(key, '\0');
  // The order of these tests matters: the key-pad arrows are Arrows, and
  // KP_INS / KP_DEL are Key Pad, not Word Processor Keys.
  if (is_f_key(key, length)) return KeyCategory::kFKeys;
  if (is_mouse_key(key, length)) return KeyCategory::kMouse;
  if (wildcard_match(key, "*arrow")) return KeyCategory::kArrows;
  if (begins_with(key, "kp_") && length > 3) return KeyCategory::kKeyPad;
  if (is_word_processor_key(key)) return KeyCategory::kWordProcessorKeys;
  return KeyCategory::kOtherKeys;
}

void add_bind(const char* rest) {
  const char* position = read_token(rest);
  char* token = token_buffer();
  if (token[0] == '\0') return;
  KeyCategory category = classify_key(token);
  char key[kLineBufferSize];
  std::memcpy(key, token, std::strlen(token) + 1);

  read_value(position);
  if (token_buffer()[0] == '\0') return;
  int index = static_cast<int>(category);
  g_bind_state.seen[index] = true;
  g_bind_state.lists[index].add_or_replace(key, token_buffer());
}

void write_bind_line(const char* key, const char* value, void* context) {
  OutputFile& out = *static_cast<OutputFile*>(context);
  out.print("\tbind\t\"%s\"", key);
  write_padding(std::strlen(key), settings().blanks_binds, out);
  out.print("\"%s\"%s", value, kLineEnd);
}

void write_binds(OutputFile& out) {
  for (int i = 0; i < kKeyCategoryCount; ++i) {
    if (!g_bind_state.seen[i]) continue;
    write_group_title(kTitles[i], out);
    g_bind_state.lists[i].sort_entries();
    g_bind_state.lists[i].for_each(write_bind_line, &out);
    out.put(kLineEnd);
  }
}

}  // namespace ordwell
