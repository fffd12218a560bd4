/*
 * Sets the record's defaults and edits the prefix list in place, where count tells how many of the
 * fixed array's slots are in use and later slots are ignored.
 */
#include "common/settings.h"

#include <cstring>

namespace ordwell {

const char kDefaultIntroMessage[] =
    "Config created using Ordwell (https://ordwell.example.org/)";

const char* const kBuiltInPrefixes[kBuiltInPrefixCount] = {
    "cg_", "cl_",  "m_",  "com_", "r_",  "net_",     "vid_", "s_",  "sv_",
    "g_",  "bot_", "in_", "scr_", "joy_con_", "cm_", "ui_", "vm_", "gl_",
};

Settings::Settings() {
  std::memset(intro_msg, 0, sizeof intro_msg);
  // sizeof includes the terminator, so the copy ends with a NUL; the memset zeroes the rest of the
  // buffer.
  std::memcpy(intro_msg, kDefaultIntroMessage, sizeof kDefaultIntroMessage);
}

void apply_default_options(Settings& s) {
  s.blanks_sets = 30;
  s.blanks_aliases = 30;
  s.blanks_binds = 20;
  s.no_sort = 0;
  s.seta = 0;
  s.no_unbindall = 0;
  s.keep_comments = 1;
  s.game = kAutoGameSetting;
}

// Only large values are capped: 5000 becomes 1024, while negative values pass through unchanged.
int32_t limit_column(int32_t column) { return column > kMaxColumn ? kMaxColumn : column; }

void reset_default_prefixes(PrefixList& list) {
  for (const char* prefix : kBuiltInPrefixes) {
    // On an empty list all 18 fit; on a list already holding 40, only the first 10 are appended.
    if (list.count >= kMaxPrefixes) break;
    list.items[static_cast<std::size_t>(list.count++)] = prefix;
  }
}

bool add_prefix(PrefixList& list, char* text) {
  if (list.count >= kMaxPrefixes) return false;
  // The signed cast makes bytes 0x80-0xFF negative, so they end the prefix as blanks do: "cg_ x"
  // is stored as "cg_".
  char* end = text;
  while (static_cast<signed char>(*end) > 32) ++end;
  *end = '\0';
  list.items[static_cast<std::size_t>(list.count++)] = text;
  return true;
}

void clear_prefixes(PrefixList& list) {
  // Swapping with an empty string frees each string's storage instead of only emptying it.
  for (int32_t i = 0; i < list.count; ++i) std::string().swap(list.items[static_cast<std::size_t>(i)]);
  list.count = 0;
}

}  // namespace ordwell
