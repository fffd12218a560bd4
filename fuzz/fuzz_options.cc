// load_options over an arbitrary options file, then save_options, then a
// reload of the saved file. The load reports exactly one message and gives
// the settings of the plain reader model (model_options.h); the saved
// file is exactly the fixed layout filled with the loaded settings; the
// reload gives back the same settings whenever they can be written
// faithfully (no double quote in the intro, columns not negative, no prefix
// that is empty, a comment or a section header), and saving those again
// gives the same bytes. No temporary file may be left beside the file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/limits.h"
#include "engine/variables.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/model_options.h"
#include "options/options_file.h"
#include "options/settings.h"

namespace {

using fuzz::printable;

using Snapshot = fuzz::OptionsSnapshot;
using fuzz::describe;

Snapshot snapshot() {
  const ordwell::Settings& s = ordwell::settings();
  Snapshot snap;
  snap.no_sort = s.no_sort;
  snap.seta = s.seta;
  snap.no_unbindall = s.no_unbindall;
  snap.blanks_sets = s.blanks_sets;
  snap.blanks_aliases = s.blanks_aliases;
  snap.blanks_binds = s.blanks_binds;
  snap.intro = s.intro_msg;
  for (int i = 0; i < s.prefixes.count; ++i) snap.prefixes.push_back(s.prefixes.items[static_cast<std::size_t>(i)]);
  return snap;
}

// The file save_options writes, line by line as the layout lists it.
std::string expected_file(const Snapshot& s) {
  std::string f;
  auto line = [&f](const std::string& text) { f += text + " \r\n"; };
  line("");
  line("[options]");
  line("");
  line("// Enter the -intro- message that will be inserted at start of the cfg");
  line("intro_msg = \"" + s.intro + "\"");
  line("");
  line("// To use 'seta' make next value a 1, to use 'set' make it a 0");
  line("seta = " + std::to_string(s.seta));
  line("");
  line("// Make next value 0 for program to sort each section, 1 for no sort");
  line("no_sort = " + std::to_string(s.no_sort));
  line("");
  line("// Don't include unbindall at start if it's not 0");
  line("no_unbindall = " + std::to_string(s.no_unbindall));
  line("");
  line("// Blanks... This is the amount of space put between a key/variable and the value");
  line("blanks_sets = " + std::to_string(s.blanks_sets));
  line("blanks_binds = " + std::to_string(s.blanks_binds));
  line("blanks_aliases = " + std::to_string(s.blanks_aliases));
  line("");
  line("");
  line("");
  line("// This is the list of 'set' prefixes");
  line("// Example cg_DrawFPS would be put with cg_simpleitems");
  line("// Limit is 50 prefixes, only ones that will be found");
  line("// in config will be added in new one.");
  line("");
  line("[prefixes]");
  line("");
  for (const std::string& p : s.prefixes) line(p);
  line("");
  line("");
  line("// End Of File");
  line("");
  return f;
}

bool writes_faithfully(const Snapshot& s) {
  if (s.intro.find('"') != std::string::npos) return false;
  if (s.blanks_sets < 0 || s.blanks_binds < 0 || s.blanks_aliases < 0) return false;
  for (const std::string& p : s.prefixes) {
    if (p.empty() || p.compare(0, 2, "//") == 0 || p.compare(0, 9, "[options]") == 0) return false;
  }
  return true;
}

void load(const char* expected_message) {
  fuzz::RecordingLog log;
  ordwell::reset_settings();
  ordwell::settings().options_path = fuzz::scratch_dir() + "/cfg_options.txt";
  ordwell::load_options();
  FUZZ_CHECK(log.texts.size() == 1 && log.texts[0] == expected_message,
             "load_options messages: " + printable(log.joined()));
}

std::string save() {
  FUZZ_CHECK(ordwell::save_options(), "save_options failed");
  const std::string& dir = fuzz::scratch_dir();
  FUZZ_CHECK(fuzz::list_dir(dir) == std::vector<std::string>{"cfg_options.txt"},
             "files left beside the options file");
  return fuzz::read_file(dir + "/cfg_options.txt");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const char kLoaded[] = "Options file 'cfg_options.txt' successfully loaded.";
  const std::string path = fuzz::scratch_dir() + "/cfg_options.txt";
  fuzz::write_file(path, data, size);

  load(kLoaded);
  Snapshot loaded = snapshot();
  Snapshot model = fuzz::model_load_options(std::string(reinterpret_cast<const char*>(data), size),
                                            ordwell::kDefaultIntroMessage);
  FUZZ_CHECK(loaded == model, "loaded " + describe(loaded) + "\nexpected " + describe(model));
  FUZZ_CHECK(loaded.prefixes.size() <= static_cast<std::size_t>(ordwell::kMaxPrefixes), "too many prefixes");
  for (const std::string& p : loaded.prefixes) {
    FUZZ_CHECK(!p.empty(), "empty prefix from a file");
    for (char c : p) FUZZ_CHECK(static_cast<signed char>(c) > 32, "prefix byte at or below the blank: " + printable(p));
  }
  FUZZ_CHECK(loaded.intro.size() <= ordwell::kMaxIntroLength, "intro longer than its buffer allows");
  FUZZ_CHECK(loaded.intro.find('\n') == std::string::npos, "LF in the intro message");

  std::string saved = save();
  Snapshot written = snapshot();  // an empty list was filled in by the save
  if (loaded.prefixes.empty()) {
    FUZZ_CHECK(written.prefixes.size() == static_cast<std::size_t>(ordwell::kBuiltInPrefixCount),
               "an empty prefix list is saved as the built-in one");
  }
  FUZZ_CHECK(saved == expected_file(written), "saved file for " + describe(written) + ":\n" + printable(saved, 4000));

  load(kLoaded);
  Snapshot reloaded = snapshot();
  if (writes_faithfully(written)) {
    FUZZ_CHECK(reloaded == written, "reload gave " + describe(reloaded) + "\nsaved " + describe(written));
    FUZZ_CHECK(save() == saved, "second save differs");
  }
  fuzz::empty_dir(fuzz::scratch_dir());
  return 0;
}
