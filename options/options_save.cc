// Writing cfg_options.txt. The new file is written beside the old one and
// moved over it only when complete, so a failed save never loses the
// settings that were there; a file that was not read is not written at all.
#include <cstdint>
#include <string>

#include "engine/output_text.h"
#include "options/options_file.h"
#include "platform/replacing_file.h"

namespace ordwell {
namespace {

void line(OutputText& out, const char* text) {
  out.put(text);
  out.put(kLineEnd);
}

void number_line(OutputText& out, const char* key, int32_t value) {
  out.put(key);
  out.put(" = ");
  out.put(std::to_string(value));
  out.put(kLineEnd);
}

}  // namespace

std::string options_file_text(Settings& s) {
  std::string bytes;
  OutputText out(bytes);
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
  line(out, "// Make next value 1 to keep the config's comments with their settings, 0 to leave them out");
  number_line(out, "keep_comments", s.keep_comments);
  line(out, "");
  line(out, "// The game the configs are for: auto decides from each file (ordwell-cli --game help lists the names)");
  out.put("game = ");
  out.put(s.game);
  out.put(kLineEnd);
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
  if (s.prefixes.count == 0) reset_default_prefixes(s.prefixes);
  for (int32_t i = 0; i < s.prefixes.count; ++i) {
    out.put(s.prefixes.items[static_cast<std::size_t>(i)]);  // byte for byte, never a format
    out.put(kLineEnd);
  }
  line(out, "");
  line(out, "");
  line(out, "// End Of File");
  line(out, "");
  return bytes;
}

bool save_options(Settings& settings, OptionsFileStatus loaded, SaveErrorReporter& reporter,
                  FileWriter& writer) {
  const std::string& path = settings.options_path;
  // The user's file is worth more than the settings in memory, which came
  // from the defaults.
  if (loaded == OptionsFileStatus::kUnreadable) {
    reporter.report(
        ("Failed to read\n" + path +
         "\nat start, so the defaults were used; can't save options over it.")
            .c_str());
    return false;
  }
  if (loaded == OptionsFileStatus::kNotUnderstood) {
    reporter.report(("No [options] or [prefixes] line in\n" + path +
                     "\nso it was not read as options; can't save options over it.")
                        .c_str());
    return false;
  }
  ReplacingFile file(writer);
  if (!file.open(path.c_str())) {
    reporter.report(("Failed to open\n" + path + "\nfor write, can't save options.").c_str());
    return false;
  }
  file.write(options_file_text(settings));
  if (!file.commit()) {
    reporter.report(("Failed to write\n" + path + "\ncan't save options.").c_str());
    return false;
  }
  return true;
}

}  // namespace ordwell
