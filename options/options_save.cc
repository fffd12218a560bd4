// Writing cfg_options.txt. The new file is written beside the old one and
// moved over it only when complete, so a failed save never loses the
// settings that were there.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/format_temp.h"
#include "engine/variables.h"
#include "options/options_file.h"
#include "options/options_write_fault.h"
#include "options/settings.h"
#include "platform/file_ops.h"

namespace ordwell {
namespace {

SaveErrorReporter* g_reporter = nullptr;
long long g_fault_after = -1;

constexpr char kLineEnd[] = " \r\n";

// Every byte of the file goes through here, so one failed write (or an
// injected one) spoils the whole save.
class OptionsWriter {
 public:
  explicit OptionsWriter(std::FILE* file) : file_(file) {}

  void write(const char* bytes, std::size_t length) {
    if (failed_) return;
    if (g_fault_after >= 0) {
      if (static_cast<unsigned long long>(g_fault_after) < length) {
        length = static_cast<std::size_t>(g_fault_after);
        failed_ = true;
      }
      g_fault_after -= static_cast<long long>(length);
    }
    if (length > 0 && std::fwrite(bytes, 1, length, file_) != length) failed_ = true;
  }
  void put(const char* text) { write(text, std::strlen(text)); }
  void line(const char* text) {
    put(text);
    put(kLineEnd);
  }
  void number_line(const char* key, int32_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(value));
    put(key);
    put(" = ");
    line(digits);
  }
  bool failed() const { return failed_; }

 private:
  std::FILE* file_;
  bool failed_ = false;
};

void report_open_failed(const char* path) {
  const char* text = format_temp("Failed to open\n%s\nfor write, can't save options.", path);
  if (g_reporter != nullptr) g_reporter->report(text);
}

void report_write_failed(const char* path) {
  const char* text = format_temp("Failed to write\n%s\ncan't save options.", path);
  if (g_reporter != nullptr) g_reporter->report(text);
}

void write_layout(OptionsWriter& out) {
  Settings& s = settings();
  out.line("");
  out.line("[options]");
  out.line("");
  out.line("// Enter the -intro- message that will be inserted at start of the cfg");
  out.put("intro_msg = \"");
  out.put(s.intro_msg);
  out.line("\"");
  out.line("");
  out.line("// To use 'seta' make next value a 1, to use 'set' make it a 0");
  out.number_line("seta", s.seta);
  out.line("");
  out.line("// Make next value 0 for program to sort each section, 1 for no sort");
  out.number_line("no_sort", s.no_sort);
  out.line("");
  out.line("// Don't include unbindall at start if it's not 0");
  out.number_line("no_unbindall", s.no_unbindall);
  out.line("");
  out.line("// Blanks... This is the amount of space put between a key/variable and the value");
  out.number_line("blanks_sets", s.blanks_sets);
  out.number_line("blanks_binds", s.blanks_binds);
  out.number_line("blanks_aliases", s.blanks_aliases);
  out.line("");
  out.line("");
  out.line("");
  out.line("// This is the list of 'set' prefixes");
  out.line("// Example cg_DrawFPS would be put with cg_simpleitems");
  out.line("// Limit is 50 prefixes, only ones that will be found");
  out.line("// in config will be added in new one.");
  out.line("");
  out.line("[prefixes]");
  out.line("");
  // Never saved empty: an empty list means the built-in one.
  if (s.prefixes.count == 0) reset_default_prefixes();
  for (int32_t i = 0; i < s.prefixes.count; ++i) {
    const std::string& prefix = s.prefixes.items[static_cast<std::size_t>(i)];
    out.write(prefix.data(), prefix.size());
    out.put(kLineEnd);
  }
  out.line("");
  out.line("");
  out.line("// End Of File");
  out.line("");
}

}  // namespace

SaveErrorReporter* set_save_error_reporter(SaveErrorReporter* reporter) {
  SaveErrorReporter* previous = g_reporter;
  g_reporter = reporter;
  return previous;
}

void inject_options_write_fault_after(long long bytes) { g_fault_after = bytes; }

bool save_options() {
  const char* path = settings().options_path.c_str();
  // A read-only file or a directory in the way cannot be written; say so now
  // rather than after the temporary file is complete.
  if (is_directory(path) || is_read_only_file(path)) {
    report_open_failed(path);
    return false;
  }
  TempFile temp = create_temp_beside(path);
  if (temp.file == nullptr) {
    report_open_failed(path);
    return false;
  }
  OptionsWriter out(temp.file);
  write_layout(out);
  bool written = !out.failed() && std::fflush(temp.file) == 0;
  if (std::fclose(temp.file) != 0) written = false;
  if (!written || !replace_file(temp.path.c_str(), path)) {
    remove_file(temp.path.c_str());
    report_write_failed(path);
    return false;
  }
  return true;
}

}  // namespace ordwell
