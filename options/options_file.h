// cfg_options.txt: read once at start, written once at exit.
#pragma once

#include <string>
#include <string_view>

#include "common/progress_log.h"
#include "common/settings.h"
#include "platform/file_writer.h"

namespace ordwell {

// The options file's name; it lives in the program's own directory.
constexpr const char kOptionsFileName[] = "cfg_options.txt";

// How save_options tells the user that it could not save. The Windows
// program shows a message box owned by its main window (caption "Error",
// MB_OK | MB_ICONWARNING); the command-line tool prints to stderr.
class SaveErrorReporter {
 public:
  virtual ~SaveErrorReporter() = default;
  virtual void report(const char* text) = 0;
};

// What reading an options text found.
struct OptionsRead {
  bool found_section = false;  // an [options] or [prefixes] line was seen
};

// Applies the lines of an options file's bytes to settings (over whatever
// they hold; load_options sets the defaults first). UTF-16 with its mark
// and a UTF-8 mark are read as their text; CR LF, LF and CR end lines.
OptionsRead apply_options_text(Settings& settings, std::string_view bytes);

// Sets the defaults, then reads settings from settings.options_path and
// appends exactly one message to log.
void load_options(Settings& settings, ProgressLog& log);

// The whole options file for settings. An empty prefix list is filled with
// the built-in prefixes first (the file never holds an empty list).
std::string options_file_text(Settings& settings);

// Writes settings to settings.options_path through a temporary file that
// replaces the old file only when complete. Returns true when saved; tells
// reporter otherwise.
bool save_options(Settings& settings, SaveErrorReporter& reporter,
                  FileWriter& writer = system_file_writer());

}  // namespace ordwell
