// The options reader over an arbitrary options file, then the writer, then a
// reread of what was written:
//   - apply_options_text gives the settings of the plain reader model
//     (model_options.h) and says whether a section header was read;
//   - options_file_text is exactly the fixed layout filled with those
//     settings (an empty prefix list is written as the built-in one);
//   - reading that text again gives back the same settings whenever they can
//     be written faithfully (no double quote in the intro, no prefix that is
//     empty, a comment or an [options] header), and writing those again
//     gives the same bytes;
//   - on disk, load_options reads the input as apply_options_text does,
//     reports exactly one message and tells whether the file may be saved
//     over; save_options writes options_file_text's bytes and leaves
//     nothing but the file beside it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/limits.h"
#include "common/settings.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/model_options.h"
#include "options/options_file.h"

namespace {

using fuzz::printable;

using Snapshot = fuzz::OptionsSnapshot;
using fuzz::describe;

Snapshot snapshot(const ordwell::Settings& s) {
  Snapshot snap;
  snap.no_sort = s.no_sort;
  snap.seta = s.seta;
  snap.no_unbindall = s.no_unbindall;
  snap.keep_comments = s.keep_comments;
  snap.blanks_sets = s.blanks_sets;
  snap.blanks_aliases = s.blanks_aliases;
  snap.blanks_binds = s.blanks_binds;
  snap.intro = s.intro_msg;
  snap.game = s.game;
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
  line("// Make next value 1 to keep the config's comments with their settings, 0 to leave them out");
  line("keep_comments = " + std::to_string(s.keep_comments));
  line("");
  line("// The game the configs are for: auto decides from each file (ordwell-cli --game help lists the names)");
  line("game = " + s.game);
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
  for (const std::string& p : s.prefixes) {
    if (p.empty() || p.compare(0, 2, "//") == 0 || p.compare(0, 9, "[options]") == 0) return false;
  }
  return true;
}

// Settings as a fresh start has them before reading: the defaults, the
// built-in intro message, no prefixes.
void reset(ordwell::Settings& s) {
  s = ordwell::Settings();
  ordwell::apply_default_options(s);
}

class FailOnReport : public ordwell::SaveErrorReporter {
 public:
  void report(const char* text) override { FUZZ_CHECK(false, std::string("save_options reported: ") + text); }
};

// The files on disk: the input as a file loads as apply_options_text reads
// it, and a file saved from the written settings holds options_file_text's
// bytes.
void check_on_disk(const std::string& input, const ordwell::Settings& written, const std::string& text) {
  static const char kLoaded[] = "Options file 'cfg_options.txt' successfully loaded.";
  const std::string& dir = fuzz::scratch_dir();
  const std::string path = dir + "/cfg_options.txt";
  fuzz::write_file(path, reinterpret_cast<const uint8_t*>(input.data()), input.size());

  ordwell::Settings loaded;
  loaded.options_path = path;
  fuzz::RecordingLog log;
  const ordwell::OptionsFileStatus status = ordwell::load_options(loaded, log);
  FUZZ_CHECK(log.texts.size() == 1 && log.texts[0] == kLoaded, "load_options messages: " + printable(log.joined()));
  ordwell::Settings from_text;
  reset(from_text);
  const ordwell::OptionsRead read = ordwell::apply_options_text(from_text, input);
  FUZZ_CHECK(snapshot(loaded) == snapshot(from_text), "load_options and apply_options_text differ");
  // A file with content but no section is some other file: not saved over.
  const bool understood = read.found_section || !read.has_content;
  FUZZ_CHECK(status == (understood ? ordwell::OptionsFileStatus::kLoaded : ordwell::OptionsFileStatus::kNotUnderstood),
             "load_options status");

  ordwell::Settings s = written;
  s.options_path = path;
  FailOnReport reporter;
  FUZZ_CHECK(ordwell::save_options(s, ordwell::OptionsFileStatus::kLoaded, reporter), "save_options failed");
  FUZZ_CHECK(fuzz::list_dir(dir) == std::vector<std::string>{"cfg_options.txt"}, "files left beside the options file");
  FUZZ_CHECK(fuzz::read_file(path) == text, "saved file differs from options_file_text");
  fuzz::empty_dir(dir);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  ordwell::Settings settings;
  reset(settings);
  const ordwell::OptionsRead read = ordwell::apply_options_text(settings, bytes);
  Snapshot loaded = snapshot(settings);
  Snapshot model = fuzz::model_load_options(std::string(bytes), ordwell::kDefaultIntroMessage);
  FUZZ_CHECK(loaded == model, "loaded " + describe(loaded) + "\nexpected " + describe(model));
  FUZZ_CHECK(read.found_section == model.found_section && read.has_content == model.has_content,
             "found_section / has_content");
  FUZZ_CHECK(loaded.prefixes.size() <= static_cast<std::size_t>(ordwell::kMaxPrefixes), "too many prefixes");
  for (const std::string& p : loaded.prefixes) {
    FUZZ_CHECK(!p.empty(), "empty prefix from a file");
    for (char c : p) FUZZ_CHECK(static_cast<signed char>(c) > 32, "prefix byte at or below the blank: " + printable(p));
  }
  FUZZ_CHECK(loaded.intro.size() <= ordwell::kMaxIntroLength, "intro longer than its buffer allows");
  FUZZ_CHECK(loaded.intro.find_first_of("\r\n") == std::string::npos, "line end in the intro message");
  for (int32_t column : {loaded.blanks_sets, loaded.blanks_binds, loaded.blanks_aliases}) {
    FUZZ_CHECK(column <= ordwell::kMaxColumn, "column above the widest");
  }

  const std::string text = ordwell::options_file_text(settings);
  Snapshot written = snapshot(settings);  // an empty list was filled in for the file
  if (loaded.prefixes.empty()) {
    FUZZ_CHECK(written.prefixes.size() == static_cast<std::size_t>(ordwell::kBuiltInPrefixCount),
               "an empty prefix list is written as the built-in one");
  }
  FUZZ_CHECK(text == expected_file(written), "file for " + describe(written) + ":\n" + printable(text, 4000));

  ordwell::Settings again;
  reset(again);
  FUZZ_CHECK(ordwell::apply_options_text(again, text).found_section, "a written file has its sections");
  Snapshot reread = snapshot(again);
  if (writes_faithfully(written)) {
    FUZZ_CHECK(reread == written, "reread gave " + describe(reread) + "\nwritten " + describe(written));
    FUZZ_CHECK(ordwell::options_file_text(again) == text, "second file differs");
  }
  // Disk round trips cost a few system calls: one input in eight.
  if (fuzz::hash_bytes(data, size) % 8 == 0) check_on_disk(std::string(bytes), settings, text);
  return 0;
}
