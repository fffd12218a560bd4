// Windows has no signals to speak of; a console program learns of Ctrl-C,
// Ctrl-Break and a closed console window through a control handler, which
// runs on a thread of its own while the conversion goes on.
#include <windows.h>

#include <string>

#include "platform/signal_cleanup.h"
#include "platform/utf16_win32.h"

namespace ordwell {
namespace {

constexpr int kTrackedFiles = 4;
// What cmd reports for a program ended by Ctrl-C.
constexpr UINT kInterruptedExit = 0xC000013A;

// The tracked files and the lock that the handler shares with the
// conversion: the handler never sees a file half-tracked, nor a file between
// being placed and being untracked.
struct Tracking {
  Tracking() { InitializeCriticalSection(&lock); }
  CRITICAL_SECTION lock;
  std::wstring paths[kTrackedFiles];
};

Tracking& tracking() {
  static Tracking state;
  return state;
}

BOOL WINAPI remove_tracked_and_exit(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      break;
    default:
      return FALSE;
  }
  Tracking& state = tracking();
  EnterCriticalSection(&state.lock);
  for (const std::wstring& path : state.paths) {
    if (!path.empty()) DeleteFileW(path.c_str());
  }
  // TerminateProcess rather than ExitProcess: the conversion's thread may
  // hold the C library's locks, which an orderly exit would wait for.
  TerminateProcess(GetCurrentProcess(), kInterruptedExit);
  return TRUE;
}

}  // namespace

void install_signal_cleanup() {
  tracking();
  SetConsoleCtrlHandler(remove_tracked_and_exit, TRUE);
}

void track_temporary_file(const char* path) {
  Tracking& state = tracking();
  EnterCriticalSection(&state.lock);
  for (std::wstring& slot : state.paths) {
    if (slot.empty()) {
      slot = to_utf16(path);
      break;
    }
  }
  LeaveCriticalSection(&state.lock);
}

void untrack_temporary_file(const char* path) {
  Tracking& state = tracking();
  const std::wstring wide = to_utf16(path);
  EnterCriticalSection(&state.lock);
  for (std::wstring& slot : state.paths) {
    if (slot == wide) {
      slot.clear();
      break;
    }
  }
  LeaveCriticalSection(&state.lock);
}

CleanupSignalsHeld::CleanupSignalsHeld() { EnterCriticalSection(&tracking().lock); }
CleanupSignalsHeld::~CleanupSignalsHeld() { LeaveCriticalSection(&tracking().lock); }

}  // namespace ordwell
