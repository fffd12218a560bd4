// cfg_options.txt: read once at start, written once at exit.
#pragma once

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

// Installs the reporter (nullptr: failures are not shown). Returns the
// previous one.
SaveErrorReporter* set_save_error_reporter(SaveErrorReporter* reporter);

// Sets the defaults, then reads Settings from settings().options_path and
// appends exactly one message to the progress log.
void load_options();

// Writes Settings to settings().options_path through a temporary file that
// replaces the old file only when complete. Returns true when saved.
bool save_options();

}  // namespace ordwell
