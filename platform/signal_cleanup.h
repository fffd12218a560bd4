// A run ended by a signal (or, on Windows, by Ctrl-C or a closed console)
// must not leave its temporary file behind; a file-size limit must read like
// a full disk and a reader that went away like a failed write, rather than
// kill the process. The command-line tool installs the handlers once at
// start; ReplacingFile tells them which named temporary file exists at the
// moment.
#pragma once

namespace ordwell {

// SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2 and SIGALRM remove the
// tracked temporary files and end the process with 128 + the signal's number
// (a signal that was ignored at start, as under nohup, stays ignored).
// SIGXFSZ and SIGPIPE are ignored, so a write beyond the size limit fails
// with EFBIG and one into a closed pipe with EPIPE instead. On Windows a
// console control handler removes the files on Ctrl-C, Ctrl-Break and a
// closed console window.
void install_signal_cleanup();

// The handlers remove path while it is tracked. A few files may be tracked
// at once; a path longer than the handlers' buffer is not tracked.
void track_temporary_file(const char* path);
void untrack_temporary_file(const char* path);

// Holds the cleanup signals back while it lives, so that a temporary file is
// never created without being tracked, nor left with a name between being
// named and taking its target's place; a signal that arrives meanwhile is
// handled as soon as it ends. On Windows the console handler waits for it.
class CleanupSignalsHeld {
 public:
  CleanupSignalsHeld();
  ~CleanupSignalsHeld();
  CleanupSignalsHeld(const CleanupSignalsHeld&) = delete;
  CleanupSignalsHeld& operator=(const CleanupSignalsHeld&) = delete;

 private:
  // Room for the saved signal mask (a sigset_t).
  static constexpr unsigned kSavedMaskSize = 128;
  alignas(8) unsigned char saved_[kSavedMaskSize] = {};
};

}  // namespace ordwell
