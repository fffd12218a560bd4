/*
 * Holds one config's binds, console variables, aliases and exec names, and writes them out.
 * store_alias keeps one entry per lower-cased alias name. sort runs the three sorts in turn and
 * gives up at the first one that is stopped. write lays out binds, variables and, when any alias
 * was stored, aliases, each under its banner and followed by a line end. output_estimate adds up
 * the same lists with a fixed frame per entry.
 */
#include "engine/sections.h"

#include <cstring>

#include "engine/document.h"
#include "engine/own_lines.h"
#include "engine/sort_log.h"

namespace ordwell {
namespace {

// An entry's line besides its key, value and padding: a tab, the longest
// command word, a tab, four quotes and the line end.
constexpr std::size_t kEntryFrame = 16;

// Padding is the target column less the key length, and at least one blank. Key "mouse1" and a
// 6-byte value at target 20 take 6 + 6 + 16 + 14 = 42 bytes.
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

}  // namespace

Sections::Sections(const Settings& settings, ProgressLog& log)
    : settings_(settings), log_(log), variables_(settings.prefixes, log) {}

const std::string& Sections::store_alias(const std::string& key, const std::string& name,
                                         const std::string& text, uint64_t origin) {
  // emplace leaves an existing spelling alone, so the first spelling stays and later texts replace
  // the entry held under it.
  const std::string& spelling = alias_spellings_.emplace(key, name).first->second;
  alias_list_.add_or_replace(spelling.c_str(), text.c_str(), origin);
  alias_seen_ = true;
  return spelling;
}

bool Sections::sort(SortProgress* watch) {
  const bool no_sort = settings_.no_sort != 0;
  SortLog progress(log_, watch);
  // The && stops at the first sort that returns false, leaving the later lists unsorted.
  return binds_.sort(no_sort, progress) && variables_.sort(no_sort, progress) &&
         alias_list_.sort_entries(no_sort, progress);
}

bool Sections::may_sort_long() const {
  const auto long_list = [](const EntryList& list) { return list.size() >= kSortProgressFrom; };
  for (int category = 0; category < kKeyCategoryCount; ++category) {
    if (long_list(binds_.list(static_cast<KeyCategory>(category)))) return true;
  }
  for (int group = 0; group < kMaxPrefixes; ++group) {
    if (long_list(variables_.group(group))) return true;
  }
  return long_list(variables_.others()) || long_list(alias_list_);
}

void Sections::for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const {
  alias_list_.for_each_replaced(fn);
  binds_.for_each_replaced(fn);
  variables_.for_each_replaced(fn);
}

void Sections::write(OutputText& out, const CommentTable& comments, bool seta) {
  write_section_header(kBindsSection, out);
  binds_.write(out, settings_.blanks_binds, settings_.no_sort != 0, &comments);
  out.put(kLineEnd);

  write_section_header(kVariablesSection, out);
  // When the games have no seta, a copy with seta off is written, so settings_ stays as it was
  // given.
  if (seta || settings_.seta == 0) {
    variables_.write(out, settings_, &comments);
  } else {
    Settings without_seta = settings_;
    without_seta.seta = 0;
    variables_.write(out, without_seta, &comments);
  }
  out.put(kLineEnd);

  if (alias_seen_) {
    write_section_header(kAliasesSection, out);
    alias_list_.sort_entries(settings_.no_sort != 0);
    for (const EntryView alias : alias_list_) {
      // Each alias's comments are looked up by list and key: those above go before its line, and
      // its trailing one goes on the line.
      const Comments* found = comments.find(&alias_list_, alias.key);
      write_comments_above(found, out);
      write_alias_line(alias.key, alias.value, settings_.blanks_aliases, out, trailing_of(found));
    }
    out.put(kLineEnd);
  }
}

std::size_t Sections::output_estimate() const {
  std::size_t bytes = 0;
  for (int c = 0; c < kKeyCategoryCount; ++c) {
    bytes += laid_out_bytes(binds_.list(static_cast<KeyCategory>(c)), settings_.blanks_binds);
  }
  for (int32_t g = 0; g < variables_.prefixes().count; ++g) {
    bytes += laid_out_bytes(variables_.group(g), settings_.blanks_sets);
  }
  bytes += laid_out_bytes(variables_.others(), settings_.blanks_sets);
  bytes += laid_out_bytes(alias_list_, settings_.blanks_aliases);
  return bytes;
}

}  // namespace ordwell
