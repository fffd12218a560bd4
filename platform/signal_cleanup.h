// A run ended by SIGINT, SIGTERM or SIGHUP must not leave its temporary file
// behind, and a file-size limit must read like a full disk rather than kill
// the process. The command-line tool installs the handlers once at start;
// ReplacingFile tells them which temporary file exists at the moment.
#pragma once

namespace ordwell {

// SIGINT, SIGTERM and SIGHUP remove the tracked temporary files and end the
// process with 128 + the signal's number (a signal that was ignored at start,
// as under nohup, stays ignored). SIGXFSZ is ignored, so a write beyond the
// size limit fails with EFBIG instead. Nothing on Windows.
void install_signal_cleanup();

// The handlers remove path while it is tracked. A few files may be tracked
// at once; a path longer than the handlers' buffer is not tracked.
void track_temporary_file(const char* path);
void untrack_temporary_file(const char* path);

// Holds SIGINT, SIGTERM and SIGHUP back while it lives, so that a temporary
// file is never created without being tracked; a signal that arrives
// meanwhile is handled as soon as it ends. Nothing on Windows.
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
