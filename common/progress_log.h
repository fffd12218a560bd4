// The user-visible progress log. The conversion and the options file report
// through log_append(); a front end (the window's log pane, the terminal)
// installs the sink that shows the texts.
#pragma once

namespace ordwell {

class ProgressLog {
 public:
  virtual ~ProgressLog() = default;
  // text is NUL-terminated and carries its own "\r\n" line ends; a text
  // without one is continued on the same line by the next.
  virtual void append(const char* text) = 0;
};

// Installs the sink (nullptr: texts are dropped). Returns the previous one.
ProgressLog* set_progress_log(ProgressLog* log);

// Appends a text to the installed log. Never fails.
void log_append(const char* text);

}  // namespace ordwell
