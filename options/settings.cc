/*
 * Holds the program's single Settings record, built at start with the default intro message, and
 * the two ways back to a known state.
 */
#include "options/settings.h"

#include <cstring>

namespace ordwell {

const char kDefaultIntroMessage[] =
    "Config created using Ordwell (https://ordwell.example.org/)";

namespace {
Settings make_start_settings() {
  Settings s;
  // Zeroing first leaves every byte after the message NUL; sizeof copies the message's terminator
  // as well.
  std::memset(s.intro_msg, 0, sizeof s.intro_msg);
  std::memcpy(s.intro_msg, kDefaultIntroMessage, sizeof kDefaultIntroMessage);
  return s;
}
Settings g_settings = make_start_settings();
}  // namespace

Settings& settings() { return g_settings; }

void apply_default_options() {
  g_settings.blanks_sets = 30;
  g_settings.blanks_aliases = 30;
  g_settings.blanks_binds = 20;
  g_settings.no_sort = 0;
  g_settings.seta = 0;
  g_settings.no_unbindall = 0;
}

void reset_settings() { g_settings = make_start_settings(); }

}  // namespace ordwell
