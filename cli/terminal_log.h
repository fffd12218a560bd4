// The progress log and the save-error reporter of ordwell-cli: both print to
// stderr with the platform's line ends.
#pragma once

#include <cstdio>

#include "common/progress_log.h"
#include "options/options_file.h"

namespace ordwell {

class TerminalLog : public ProgressLog {
 public:
  // quiet: texts are dropped (the line state stays closed).
  TerminalLog(std::FILE* out, bool quiet) : out_(out), quiet_(quiet) {}
  // Writes the text with each "\r\n" as "\n".
  void append(const char* text) override;
  // Ends the current line when a text left it open, so that whatever is
  // printed next starts on a line of its own.
  void end_line();

 private:
  std::FILE* out_;
  bool quiet_;
  bool line_open_ = false;
  bool pending_cr_ = false;  // a text ended in CR; its LF may come next
};

// Prints a save failure on a line of its own, whether or not the log is
// quiet: it is an error, not progress.
class TerminalSaveErrors : public SaveErrorReporter {
 public:
  TerminalSaveErrors(std::FILE* out, TerminalLog& log) : out_(out), log_(log) {}
  void report(const char* text) override;

 private:
  std::FILE* out_;
  TerminalLog& log_;
};

}  // namespace ordwell
