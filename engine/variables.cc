#include "engine/variables.h"

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "engine/document.h"

namespace ordwell {
namespace {

// The word a name keeps when a later line sets it again: flags stick in the
// game (an archived cvar stays archived), and "set" makes what the bare form
// only changes.
SetWord merged_word(SetWord earlier, SetWord later) {
  if (later == SetWord::kBare || later == SetWord::kSet) {
    return static_cast<int>(earlier) > static_cast<int>(later) ? earlier : later;
  }
  return later;
}

// A second word can stand unquoted after the value's closing quote only
// when it reads back as that one word.
bool fits_as_flag(const char* word) {
  if (word[0] == '\0') return false;
  for (const char* p = word; *p != '\0'; ++p) {
    if (is_scanner_blank(*p) || *p == '"' || *p == ';') return false;
  }
  // The Quake 3 family ends an unquoted word at "//" or "/*" anywhere in it.
  return std::strstr(word, "//") == nullptr && std::strstr(word, "/*") == nullptr;
}

// FNV-1a over the name's bytes with ASCII letters in lower case, then
// mixed so that the table's low bits depend on every byte: names that
// differ only in case land in one bucket, without a lowered copy.
std::size_t hash_ignoring_case(std::string_view name) {
  uint64_t h = 14695981039346656037ull;
  for (const char c : name) {
    h = (h ^ static_cast<unsigned char>(ascii_lower(c))) * 1099511628211ull;
  }
  h ^= h >> 32;
  h *= 0xd6e8feb86659fd93ull;
  h ^= h >> 32;
  return static_cast<std::size_t>(h);
}

}  // namespace

VariableGroups::VariableGroups(const PrefixList& prefixes, ProgressLog& log)
    : log_(log), prefixes_(&prefixes) {}

// The group whose prefix is the first one, in list order, that the name
// begins with (case counts); -1 for "Set Others".
int VariableGroups::find_group(const char* name) const {
  const PrefixList& list = *prefixes_;
  for (int32_t i = 0; i < list.count; ++i) {
    const std::string& prefix = list.items[static_cast<std::size_t>(i)];
    // The first byte rules out most prefixes without a call.
    if (!prefix.empty() && prefix[0] != name[0]) continue;
    if (std::strncmp(name, prefix.c_str(), prefix.size()) == 0) return i;
  }
  return -1;
}

Collected VariableGroups::add(Scanner& scanner, const char* text, uint64_t origin, SetWord word) {
  Collected result;
  if (prefixes_->count == 0 && prefixes_ != &defaults_) {
    log_.append("\r\nFailed to load prefixes, using default...");
    reset_default_prefixes(defaults_);
    prefixes_ = &defaults_;
  }
  const char* position = scanner.read_token(text);
  if (scanner.token()[0] == '\0') return result;
  std::string name(scanner.token_view());

  // The value's words. One is the value; two are the value and a flag
  // (Quake 2's "u" / "s"), kept as written; three or more are one value,
  // as the games that take them join them.
  std::string& value = value_;
  std::string& flag = flag_;
  value.clear();
  flag.clear();
  int words = 0;
  for (;;) {
    position = scanner.read_token(position);
    if (scanner.token()[0] == '\0' && !scanner.token_was_quoted()) break;
    ++words;
    if (words == 1) {
      value = scanner.token_view();
    } else if (words == 2) {
      flag = scanner.token_view();
    } else {
      if (words == 3) {
        value += ' ';
        value += flag;
        flag.clear();
      }
      value += ' ';
      value += scanner.token_view();
    }
    if (position == nullptr) break;
  }
  // Without a value the line only shows the variable in the game.
  if (words == 0) return result;
  if (words == 2 && !fits_as_flag(flag.c_str())) {
    value += ' ';
    value += flag;
    flag.clear();
  }

  if (name.find('"') != std::string::npos || value.find('"') != std::string::npos ||
      flag.find('"') != std::string::npos) {
    result.unwritable = true;
    return result;
  }

  const std::size_t hash = hash_ignoring_case(name);
  Known* found = find_known(name, hash);
  EntryList* list = nullptr;
  SetWord stored_word = word;
  uint8_t list_index = kOthersList;
  if (found != nullptr) {
    list = &list_of(*found);
    // Names equal without case are as long as each other: the key is as
    // long as name.
    const char* earlier = list->value_at(found->entry_plus_one() - 1, name.size());
    stored_word = merged_word(stored_set_word(earlier), word);
  } else {
    const int group = find_group(name.c_str());
    if (group >= 0) {
      list_index = static_cast<uint8_t>(group);
      seen_[static_cast<std::size_t>(group)] = true;
    } else {
      others_seen_ = true;
    }
    list = list_index == kOthersList ? &others_ : &groups_[list_index];
  }

  std::string& stored = stored_;
  stored.clear();
  stored += static_cast<char>(1 + static_cast<int>(stored_word));
  if (flag.empty()) {
    stored += static_cast<char>(kPlainValueMarker);
    stored += value;
  } else {
    stored += static_cast<char>(kFlaggedValueMarker);
    stored += flag;
    stored += static_cast<char>(kFlaggedValueMarker);
    stored += value;
  }
  uint32_t entry = 0;
  if (found != nullptr) {
    // The first spelling stays.
    entry = found->entry_plus_one() - 1;
    list->replace_value(entry, stored, origin, name.size());
  } else {
    // Lists filled directly (tests, tools) have no input size to bound them.
    if (list->size() >= kMaxListEntries) throw std::length_error("too many variables in one group");
    entry = list->add_new(name, stored, origin);
    if ((known_count_ + 1) * 2 > known_.size()) grow_known();
    const std::size_t mask = known_.size() - 1;
    std::size_t i = hash & mask;
    while (known_[i].bits != 0) i = (i + 1) & mask;
    known_[i] = Known{((entry + 1) << kListBits) | list_index};
    ++known_count_;
  }
  result.stored = true;
  result.list = list;
  result.key = list->key_at(entry);
  return result;
}

VariableGroups::Known* VariableGroups::find_known(const std::string& name, std::size_t hash) {
  if (known_.empty()) return nullptr;
  const std::size_t mask = known_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Known& known = known_[i];
    if (known.bits == 0) return nullptr;
    if (equal_ignoring_case(list_of(known).key_at(known.entry_plus_one() - 1), name)) return &known;
  }
}

void VariableGroups::grow_known() {
  std::vector<Known> old = std::move(known_);
  known_.assign(old.empty() ? kFirstKnownSlots : old.size() * 2, Known{});
  const std::size_t mask = known_.size() - 1;
  for (const Known& known : old) {
    if (known.bits == 0) continue;
    std::size_t i = hash_ignoring_case(list_of(known).key_at(known.entry_plus_one() - 1)) & mask;
    while (known_[i].bits != 0) i = (i + 1) & mask;
    known_[i] = known;
  }
}

SetWord stored_set_word(const char* stored) {
  const int code = static_cast<unsigned char>(stored[0]) - 1;
  if (code < 0 || code >= kSetWordCount) return SetWord::kSet;
  return static_cast<SetWord>(code);
}

void write_variable_line(const char* name, const char* stored, bool seta, int32_t column,
                         OutputText& out, const std::string& trailing) {
  SetWord word = stored_set_word(stored);
  const int code = static_cast<unsigned char>(stored[0]) - 1;
  if (code >= 0 && code < kSetWordCount) ++stored;
  if (seta && (word == SetWord::kSet || word == SetWord::kBare)) word = SetWord::kSeta;
  write_aligned_name(set_word_text(word), name, column, out);
  out.put("\"");
  const unsigned char marker = static_cast<unsigned char>(stored[0]);
  if (marker == kFlaggedValueMarker) {
    const char* flag = stored + 1;
    const char* flag_end = std::strchr(flag, static_cast<char>(kFlaggedValueMarker));
    if (flag_end == nullptr) flag_end = flag + std::strlen(flag);
    const char* value = *flag_end != '\0' ? flag_end + 1 : flag_end;
    out.put(value);
    out.put("\"");
    out.write(flag, static_cast<std::size_t>(flag_end - flag));  // right after the quote
  } else {
    out.put(marker == kPlainValueMarker ? stored + 1 : stored);
    out.put("\"");
  }
  if (!trailing.empty()) {
    out.put(" ");
    out.put(trailing);
  }
  out.put(kLineEnd);
}

void VariableGroups::write(OutputText& out, const Settings& settings, const CommentTable* comments) {
  const bool seta = settings.seta == 1;
  auto write_group = [&](const char* title, EntryList& group) {
    write_group_title(title, out);
    group.sort_entries(settings.no_sort != 0);
    for (const EntryView entry : group) {
      const Comments* found = comments ? comments->find(&group, entry.key) : nullptr;
      write_comments_above(found, out);
      write_variable_line(entry.key, entry.value, seta, settings.blanks_sets, out,
                          trailing_of(found));
    }
    out.put(kLineEnd);
  };
  const PrefixList& list = *prefixes_;
  std::string title;
  for (int32_t i = 0; i < list.count; ++i) {
    if (!seen_[static_cast<std::size_t>(i)]) continue;
    title = "Set ";
    title += list.items[static_cast<std::size_t>(i)];
    write_group(title.c_str(), groups_[static_cast<std::size_t>(i)]);
  }
  if (others_seen_) write_group("Set Others", others_);
}

bool VariableGroups::sort(bool no_sort, SortProgress& progress) {
  for (EntryList& group : groups_) {
    if (!group.sort_entries(no_sort, progress)) return false;
  }
  return others_.sort_entries(no_sort, progress);
}

void VariableGroups::for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const {
  for (const EntryList& group : groups_) group.for_each_replaced(fn);
  others_.for_each_replaced(fn);
}

}  // namespace ordwell
