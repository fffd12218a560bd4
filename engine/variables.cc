#include "engine/variables.h"

#include <cstring>
#include <string>

#include "common/format_temp.h"
#include "common/progress_log.h"
#include "engine/convert.h"
#include "engine/scanner.h"
#include "options/settings.h"

namespace ordwell {

const char* const kBuiltInPrefixes[kBuiltInPrefixCount] = {
    "cg_", "cl_",  "m_",  "com_", "r_",  "net_",     "vid_", "s_",  "sv_",
    "g_",  "bot_", "in_", "scr_", "joy_con_", "cm_", "ui_", "vm_", "gl_",
};

namespace {

VariableState g_variable_state;

// The group whose prefix is the first one, in list order, that the name
// begins with (case counts); nullptr for "Set Others".
int find_group(const char* name) {
  const PrefixList& list = settings().prefixes;
  for (int32_t i = 0; i < list.count; ++i) {
    const std::string& prefix = list.items[i];
    if (std::strncmp(name, prefix.c_str(), prefix.size()) == 0) return i;
  }
  return -1;
}

}  // namespace

VariableState& variable_state() { return g_variable_state; }

void reset_default_prefixes() {
  PrefixList& list = settings().prefixes;
  for (const char* prefix : kBuiltInPrefixes) {
    if (list.count >= kMaxPrefixes) break;
    list.items[list.count++] = prefix;
  }
}

bool add_prefix(char* text) {
  PrefixList& list = settings().prefixes;
  if (list.count >= kMaxPrefixes) return false;
  char* end = text;
  while (static_cast<signed char>(*end) > 32) ++end;
  *end = '\0';
  list.items[list.count++] = text;
  return true;
}

void clear_prefixes() {
  PrefixList& list = settings().prefixes;
  for (int32_t i = 0; i < list.count; ++i) std::string().swap(list.items[i]);
  list.count = 0;
}

void add_variable(const char* text) {
  if (settings().prefixes.count == 0) {
    log_append("\r\nFailed to load prefixes, using default...");
    reset_default_prefixes();
  }
  const char* position = read_token(text);
  if (token_buffer()[0] == '\0') return;
  const int group = find_group(token_buffer());
  const std::string name = token_buffer();

  position = read_token(position);
  if (token_buffer()[0] == '\0') return;
  const std::string value = token_buffer();

  read_token(position);  // the optional flag; anything after it is ignored
  std::string stored;
  if (token_buffer()[0] == '\0') {
    stored.reserve(value.size() + 1);
    stored += static_cast<char>(kPlainValueMarker);
    stored += value;
  } else {
    stored += static_cast<char>(kFlaggedValueMarker);
    stored += token_buffer();
    stored += static_cast<char>(kFlaggedValueMarker);
    stored += value;
  }

  VariableState& state = g_variable_state;
  if (group >= 0) {
    state.groups[group].add_or_replace(name.c_str(), stored.c_str());
    state.seen[group] = true;
  } else {
    state.others.add_or_replace(name.c_str(), stored.c_str());
    state.others_seen = true;
  }
}

void write_variable_line(const char* name, const char* stored, void* context) {
  OutputFile& out = *static_cast<OutputFile*>(context);
  out.print(settings().seta == 1 ? "\tseta\t\"%s\"" : "\tset\t\"%s\"", name);
  write_padding(std::strlen(name), settings().blanks_sets, out);
  out.put("\"");
  const unsigned char marker = static_cast<unsigned char>(stored[0]);
  if (marker == kFlaggedValueMarker) {
    const char* flag = stored + 1;
    const char* flag_end = std::strchr(flag, static_cast<char>(kFlaggedValueMarker));
    if (flag_end == nullptr) flag_end = flag + std::strlen(flag);
    const char* value = *flag_end != '\0' ? flag_end + 1 : flag_end;
    out.print("%s\"", value);
    out.write(flag, static_cast<std::size_t>(flag_end - flag));  // right after the quote
  } else {
    out.print("%s\"", marker == kPlainValueMarker ? stored + 1 : stored);
  }
  out.put(kLineEnd);
}

namespace {
void write_group(const char* title, EntryList& group, OutputFile& out) {
  write_group_title(title, out);
  group.sort_entries();
  group.for_each(write_variable_line, &out);
  out.put(kLineEnd);
}
}  // namespace

void write_variables(OutputFile& out) {
  VariableState& state = g_variable_state;
  const PrefixList& list = settings().prefixes;
  // Groups belong to positions: what an earlier run put into group i is
  // written under the prefix that stands at position i now.
  for (int32_t i = 0; i < list.count; ++i) {
    if (!state.seen[i]) continue;
    write_group(format_temp("Set %s", list.items[i].c_str()), state.groups[i], out);
  }
  if (state.others_seen) write_group("Set Others", state.others, out);
}

}  // namespace ordwell
