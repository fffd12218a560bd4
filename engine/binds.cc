/*
 * Sorts binds into nine key categories, each an EntryList. add reads the key and value with the
 * scanner and normalises the key. It refuses either one when it holds a double quote, then store
 * classifies the key and adds or replaces it in its category's list. write prints only the
 * categories that ever received a bind, each under its title. sort can do the sorting beforehand,
 * under progress control.
 */
#include "engine/binds.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/text.h"
#include "engine/document.h"
#include "engine/line_cutter.h"
#include "engine/scanner.h"

namespace ordwell {
namespace {

// Indexed by the KeyCategory value, so the titles must stay in the enum's order.
const char* const kTitles[kKeyCategoryCount] = {
    "Numbers", "Letters", "Symbols", "F Keys", "Mouse",
    "Arrows",  "Key Pad", "Word Processor Keys", "Other Keys",
};

// Bytes are compared as signed values, so 0x80-0xFF are neither digits nor
// letters.
bool is_digit(char c, char low, char high) {
  // Byte 0xB1 is negative as a signed char, so it lies below '0' and fails every range.
  return static_cast<signed char>(c) >= low && static_cast<signed char>(c) <= high;
}
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_f_key(const char* k, std::size_t length) {
  if (k[0] != 'f') return false;
  // f1-f9 have two bytes and f10-f12 three; "f0" and "f13" fail here and end up in Other Keys.
  if (length == 2) return is_digit(k[1], '1', '9');
  return length == 3 && k[1] == '1' && is_digit(k[2], '0', '2');  // f10..f12
}

bool is_mouse_key(const char* k, std::size_t length) {
  // "mouse1" and "mwheelup" match; a bare "mouse" or "mwheel" does not.
  if (begins_with(k, "mouse") && length > 5 && is_digit(k[5], '0', '9')) return true;
  return begins_with(k, "mwheel") && length > 6;
}

bool is_word_processor_key(const char* k) {
  // The prefixes cover "ins"/"insert" and "del"/"delete"; home, pgup, pgdn and end must match
  // exactly.
  return begins_with(k, "ins") || std::strcmp(k, "home") == 0 || std::strcmp(k, "pgup") == 0 ||
         std::strcmp(k, "pgdn") == 0 || std::strcmp(k, "end") == 0 || begins_with(k, "del");
}

}  // namespace

const char* key_category_title(KeyCategory category) {
  return kTitles[static_cast<int>(category)];
}

KeyCategory classify_key(char* key) {
  std::size_t length = std::strlen(key);
  // A single byte keeps its case, so "A" and "a" stay separate Letters entries.
  if (length == 1) {
    if (is_digit(key[0], '0', '9')) return KeyCategory::kNumbers;
    if (is_letter(key[0])) return KeyCategory::kLetters;
    return KeyCategory::kSymbols;
  }
  // length is measured before lowering; lowering in place does not change it.
  lowercase_until(key, '\0');
  // The order of these tests matters: the key-pad arrows are Arrows, and
  // KP_INS / KP_DEL are Key Pad, not Word Processor Keys.
  if (is_f_key(key, length)) return KeyCategory::kFKeys;
  if (is_mouse_key(key, length)) return KeyCategory::kMouse;
  if (wildcard_match(key, "*arrow") == 1) return KeyCategory::kArrows;  // "arrow" anywhere
  // "kp_" alone has length 3 and falls through to Other Keys.
  if (begins_with(key, "kp_") && length > 3) return KeyCategory::kKeyPad;
  if (is_word_processor_key(key)) return KeyCategory::kWordProcessorKeys;
  return KeyCategory::kOtherKeys;
}

void normalise_key(std::string& key) {
  // Same rule as classify_key: one-byte keys keep their case, longer ones are lower-cased.
  if (key.size() < 2) return;
  for (char& c : key) c = ascii_lower(c);
}

CommandValue read_command_value(Scanner& scanner, const char* rest) {
  CommandValue value;
  if (rest == nullptr) return value;
  // Without a quote the value is rest trimmed by trim_ascii_blanks, so "+attack; wait" keeps its
  // inner blank and semicolon.
  if (std::strchr(rest, '"') == nullptr) {
    value.text = std::string(trim_ascii_blanks(rest));
    // Bytes 0x80-0xFF alone are blanks to most engines: no value then.
    value.present = std::any_of(value.text.begin(), value.text.end(),
                                [](char c) { return !is_scanner_blank(c); });
    if (!value.present) value.text.clear();
    return value;
  }
  // Words as the console reads them: quotes taken off, joined by one blank.
  const char* position = rest;
  // An unquoted empty token means no word is left, but "" is a word, so bind x "" is present with
  // empty text. For rest "+a" b the value is "+a b".
  for (;;) {
    position = scanner.read_token(position);
    if (scanner.token()[0] == '\0' && !scanner.token_was_quoted()) break;
    if (value.present) value.text += ' ';
    value.text += scanner.token_view();
    value.present = true;
    if (position == nullptr) break;
  }
  return value;
}

Collected BindGroups::store(const std::string& key, const std::string& value, uint64_t origin) {
  Collected result;
  // The reused member string gives classify_key a writable copy to lower in place; result.key
  // receives that spelling.
  std::string& scratch = key_;
  scratch = key;
  const KeyCategory category = classify_key(scratch.data());
  const std::size_t index = static_cast<std::size_t>(category);
  // Set on every store, including replacements, so write shows a category as soon as it holds one
  // bind.
  seen_[index] = true;
  lists_[index].add_or_replace(scratch.c_str(), value.c_str(), origin);
  result.stored = true;
  result.list = &lists_[index];
  result.key = scratch;
  return result;
}

Collected BindGroups::add(Scanner& scanner, const char* rest, uint64_t origin) {
  const char* position = scanner.read_token(rest);
  if (scanner.token()[0] == '\0') return Collected();
  std::string key(scanner.token_view());
  normalise_key(key);
  const CommandValue value = read_command_value(scanner, position);
  // No value only shows the key's bind in the game: nothing to keep.
  if (!value.present) return Collected();
  // Entries are written inside quotes, so a quote in key or value could not be carried; the caller
  // passes such a command through instead.
  if (key.find('"') != std::string::npos || value.text.find('"') != std::string::npos) {
    Collected unwritable;
    unwritable.unwritable = true;
    return unwritable;
  }
  return store(key, value.text, origin);
}

void BindGroups::write(OutputText& out, int32_t column, bool no_sort, const CommentTable* comments) {
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    if (!seen_[i]) continue;
    write_group_title(kTitles[i], out);
    EntryList& list = lists_[i];
    // Sorting happens in place on the stored list, which is why write is not const.
    list.sort_entries(no_sort);
    for (const EntryView entry : list) {
      // Comments are keyed by the list's address and the entry's key.
      const Comments* found = comments ? comments->find(&list, entry.key) : nullptr;
      write_comments_above(found, out);
      write_bind_line(entry.key, entry.value, column, out, trailing_of(found));
    }
    // A blank line separates each group from the next.
    out.put(kLineEnd);
  }
}

bool BindGroups::sort(bool no_sort, SortProgress& progress) {
  for (EntryList& list : lists_) {
    // The first stopped sort ends the loop, leaving the later categories unsorted.
    if (!list.sort_entries(no_sort, progress)) return false;
  }
  return true;
}

void BindGroups::for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const {
  for (const EntryList& list : lists_) list.for_each_replaced(fn);
}

}  // namespace ordwell
