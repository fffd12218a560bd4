#include "engine/variables.h"

#include <cstring>
#include <string>

#include "engine/document.h"

namespace ordwell {

VariableGroups::VariableGroups(const PrefixList& prefixes, ProgressLog& log)
    : log_(log), prefixes_(&prefixes) {}

// The group whose prefix is the first one, in list order, that the name
// begins with (case counts); -1 for "Set Others".
int VariableGroups::find_group(const char* name) const {
  const PrefixList& list = *prefixes_;
  for (int32_t i = 0; i < list.count; ++i) {
    const std::string& prefix = list.items[static_cast<std::size_t>(i)];
    if (std::strncmp(name, prefix.c_str(), prefix.size()) == 0) return i;
  }
  return -1;
}

Collected VariableGroups::add(Scanner& scanner, const char* text, uint64_t origin) {
  Collected result;
  if (prefixes_->count == 0 && prefixes_ != &defaults_) {
    log_.append("\r\nFailed to load prefixes, using default...");
    reset_default_prefixes(defaults_);
    prefixes_ = &defaults_;
  }
  const char* position = scanner.read_token(text);
  if (scanner.token()[0] == '\0') return result;
  const int group = find_group(scanner.token());
  // Scratch strings kept between lines: no allocation per line.
  std::string& name = name_;
  name.assign(scanner.token());

  position = scanner.read_token(position);
  // seta g_log "" clears a setting in the game, so an empty quoted value is
  // kept; no value at all is not.
  if (scanner.token()[0] == '\0' && !scanner.token_was_quoted()) return result;
  std::string& value = value_;
  value.assign(scanner.token());

  // The optional flag; anything after it is not read.
  const char* after_flag = scanner.read_token(position);
  std::string& stored = stored_;
  stored.clear();
  if (scanner.token()[0] == '\0') {
    stored += static_cast<char>(kPlainValueMarker);
    stored += value;
    result.words_ignored = after_flag != nullptr;
  } else {
    stored += static_cast<char>(kFlaggedValueMarker);
    stored += scanner.token();
    stored += static_cast<char>(kFlaggedValueMarker);
    stored += value;
    result.words_ignored = scanner.read_token(after_flag) != nullptr;
  }

  if (group >= 0) {
    groups_[static_cast<std::size_t>(group)].add_or_replace(name.c_str(), stored.c_str(), origin);
    seen_[static_cast<std::size_t>(group)] = true;
  } else {
    others_.add_or_replace(name.c_str(), stored.c_str(), origin);
    others_seen_ = true;
  }
  result.stored = true;
  return result;
}

void write_variable_line(const char* name, const char* stored, bool seta, int32_t column,
                         OutputText& out) {
  write_aligned_name(seta ? "seta" : "set", name, column, out);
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
  out.put(kLineEnd);
}

void VariableGroups::write(OutputText& out, const Settings& settings, FormatTemp& format_temp) {
  struct Context {
    OutputText* out;
    bool seta;
    int32_t column;
  } context{&out, settings.seta == 1, settings.blanks_sets};
  auto write_group = [&](const char* title, EntryList& group) {
    write_group_title(title, out);
    group.sort_entries(settings.no_sort != 0);
    group.for_each(
        [](const char* name, const char* stored, void* c) {
          auto* ctx = static_cast<Context*>(c);
          write_variable_line(name, stored, ctx->seta, ctx->column, *ctx->out);
        },
        &context);
    out.put(kLineEnd);
  };
  const PrefixList& list = *prefixes_;
  for (int32_t i = 0; i < list.count; ++i) {
    if (!seen_[static_cast<std::size_t>(i)]) continue;
    write_group(format_temp("Set %s", list.items[static_cast<std::size_t>(i)].c_str()),
                groups_[static_cast<std::size_t>(i)]);
  }
  if (others_seen_) write_group("Set Others", others_);
}

void VariableGroups::for_each_replaced(const std::function<void(uint64_t, uint64_t)>& fn) const {
  for (const EntryList& group : groups_) group.for_each_replaced(fn);
  others_.for_each_replaced(fn);
}

}  // namespace ordwell
