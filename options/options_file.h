// cfg_options.txt: read once at start, written once at exit. A file that
// exists but could not be read, or that holds something other than options,
// is never saved over: load_options says what it found, and save_options
// is handed that answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/progress_log.h"
#include "common/settings.h"
#include "options/options_lines.h"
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

// What load_options found at settings.options_path.
enum class OptionsFileStatus {
  kMissing,        // no file: the defaults; saving creates it
  kLoaded,         // read; it had an [options] or [prefixes] line, or
                   // nothing but blanks and line ends: saving replaces it
  kNotUnderstood,  // content, but no [options] or [prefixes] line (another
                   // file, or an encoding not read): never saved over
  kUnreadable,     // exists but could not be read: never saved over
};

// What reading an options text found.
struct OptionsRead {
  bool found_section = false;  // an [options] or [prefixes] line was seen
  bool has_content = false;    // a byte other than blanks and line ends
  std::vector<OptionsProblem> problems;  // unknown keys and bad values
};

// Applies the lines of an options file's bytes to settings (over whatever
// they hold; load_options sets the defaults first). UTF-16 with its mark
// and a UTF-8 mark are read as their text; CR LF, LF and CR end lines.
OptionsRead apply_options_text(Settings& settings, std::string_view bytes);

// Sets the defaults, then reads settings from settings.options_path and
// appends exactly one message to log: "Couldn't find file
// 'cfg_options.txt', using default options.\r\n" when there is no file,
// "Options file 'cfg_options.txt' successfully loaded." when it was read,
// or "Couldn't read file '<name>', using default options.\r\n" and the
// detail line "  <path>: <reason>\r\n" when it exists but could not be read
// (the defaults then, and the built-in prefixes). The file is read in
// chunks; memory stays bounded whatever it holds. found, when given, tells
// what a file that was read held (a blank file loads as the defaults, but a
// file named on purpose must hold options).
OptionsFileStatus load_options(Settings& settings, ProgressLog& log, OptionsRead* found = nullptr);

// The whole options file for settings. An empty prefix list is filled with
// the built-in prefixes first (the file never holds an empty list).
std::string options_file_text(Settings& settings);

// Writes settings to settings.options_path through a temporary file that
// replaces the old file only when complete. loaded is what load_options
// returned for this path: a file that was not understood or could not be
// read is left as it is, and reporter is told why. Returns true when saved.
bool save_options(Settings& settings, OptionsFileStatus loaded, SaveErrorReporter& reporter,
                  FileWriter& writer = system_file_writer());

}  // namespace ordwell
