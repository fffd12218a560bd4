// Writing cfg_options.txt. The new file is written beside the old one and
// moved over it only when complete, so a failed save never loses the
// settings that were there.
#include <cstdint>
#include <cstdio>

#include "common/format_temp.h"
#include "engine/output_file.h"
#include "engine/variables.h"
#include "options/options_file.h"
#include "options/settings.h"

namespace ordwell {
namespace {

SaveErrorReporter* g_reporter = nullptr;

void line(OutputFile& out, const char* text) {
  out.put(text);
  out.put(kLineEnd);
}

void number_line(OutputFile& out, const char* key, int32_t value) {
  out.print("%s = %d%s", key, static_cast<int>(value), kLineEnd);
}

void report_open_failed(const char* path) {
  const char* text = format_temp("Failed to open\n%s\nfor write, can't save options.", path);
  if (g_reporter != nullptr) g_reporter->report(text);
}

void report_write_failed(const char* path) {
  const char* text = format_temp("Failed to write\n%s\ncan't save options.", path);
  if (g_reporter != nullptr) g_reporter->report(text);
}

void write_layout(OutputFile& out) {
  Settings& s = settings();
  line(out, "");
  line(out, "[options]");
  line(out, "");
  line(out, "// Enter the -intro- message that will be inserted at start of the cfg");
  out.put("intro_msg = \"");
  out.put(s.intro_msg);
  line(out, "\"");
  line(out, "");
  line(out, "// To use 'seta' make next value a 1, to use 'set' make it a 0");
  number_line(out, "seta", s.seta);
  line(out, "");
  line(out, "// Make next value 0 for program to sort each section, 1 for no sort");
  number_line(out, "no_sort", s.no_sort);
  line(out, "");
  line(out, "// Don't include unbindall at start if it's not 0");
  number_line(out, "no_unbindall", s.no_unbindall);
  line(out, "");
  line(out, "// Blanks... This is the amount of space put between a key/variable and the value");
  number_line(out, "blanks_sets", s.blanks_sets);
  number_line(out, "blanks_binds", s.blanks_binds);
  number_line(out, "blanks_aliases", s.blanks_aliases);
  line(out, "");
  line(out, "");
  line(out, "");
  line(out, "// This is the list of 'set' prefixes");
  line(out, "// Example cg_DrawFPS would be put with cg_simpleitems");
  line(out, "// Limit is 50 prefixes, only ones that will be found");
  line(out, "// in config will be added in new one.");
  line(out, "");
  line(out, "[prefixes]");
  line(out, "");
  // Never saved empty: an empty list means the built-in one.
  if (s.prefixes.count == 0) reset_default_prefixes();
  for (int32_t i = 0; i < s.prefixes.count; ++i) {
    const std::string& prefix = s.prefixes.items[static_cast<std::size_t>(i)];
    out.write(prefix.data(), prefix.size());
    out.put(kLineEnd);
  }
  line(out, "");
  line(out, "");
  line(out, "// End Of File");
  line(out, "");
}

}  // namespace

SaveErrorReporter* set_save_error_reporter(SaveErrorReporter* reporter) {
  SaveErrorReporter* previous = g_reporter;
  g_reporter = reporter;
  return previous;
}

bool save_options() {
  const char* path = settings().options_path.c_str();
  ReplacingFile file;
  if (!file.open(path)) {
    report_open_failed(path);
    return false;
  }
  write_layout(file.out());
  if (!file.commit()) {
    report_write_failed(path);
    return false;
  }
  return true;
}

}  // namespace ordwell
