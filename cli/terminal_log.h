// The progress log and the save-error reporter of ordwell-cli: both print to
// stderr with the platform's line ends.
#pragma once

#include <cstdio>
#include <string>

#include "common/progress_log.h"
#include "options/options_file.h"

namespace ordwell {

class TerminalLog : public ProgressLog {
 public:
  // quiet: texts are held back instead of printed; release decides whether
  // they are shown (a run that failed shows how it failed).
  TerminalLog(std::FILE* out, bool quiet) : out_(out), quiet_(quiet) {}
  // Writes the text with each "\r\n" as "\n" (or holds it when quiet).
  void append(const char* text) override;
  // Ends the current line when a text left it open, so that whatever is
  // printed next starts on a line of its own.
  void end_line();
  // Quiet: prints what was held when show, then forgets it. Loud: ends the
  // line.
  void release(bool show);
  // A line of the program's own that is progress: hidden when quiet.
  void progress_line(const std::string& text);
  // A line that is shown even when quiet: an error, a requested report.
  void always_line(const std::string& text);
  bool quiet() const { return quiet_; }

 private:
  void write(const char* text);

  std::FILE* out_;
  bool quiet_;
  std::string held_;
  std::string line_ends_;  // scratch for write
  bool line_open_ = false;
  bool pending_cr_ = false;  // a text ended in CR; its LF may come next
};

// Prints a save failure on a line of its own, whether or not the log is
// quiet: it is an error, not progress.
class TerminalSaveErrors : public SaveErrorReporter {
 public:
  explicit TerminalSaveErrors(TerminalLog& log) : log_(log) {}
  void report(const char* text) override;

 private:
  TerminalLog& log_;
};

}  // namespace ordwell
