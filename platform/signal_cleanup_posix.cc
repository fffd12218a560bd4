#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include "platform/signal_cleanup.h"

namespace ordwell {
namespace {

// A signal handler can reach nothing but static memory, so the tracked
// paths live here, in fixed buffers: one per file that may exist at once.
constexpr int kTrackedFiles = 4;
constexpr std::size_t kTrackedPathSize = 4096;
// Shells report a process ended by signal n as 128 + n.
constexpr int kSignalExitBase = 128;
// The signals that end a process by default without a core dump (SIGQUIT's
// dump is of no use to a player): each would otherwise leave the file.
constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};

struct TrackedFile {
  volatile sig_atomic_t used = 0;
  char path[kTrackedPathSize] = {};
};

TrackedFile g_tracked[kTrackedFiles];

// Async-signal-safe: unlink and _exit only.
extern "C" void remove_tracked_and_exit(int signal_number) {
  for (TrackedFile& tracked : g_tracked) {
    if (tracked.used != 0) unlink(tracked.path);
  }
  _exit(kSignalExitBase + signal_number);
}

}  // namespace

void install_signal_cleanup() {
  for (int signal_number : kCleanupSignals) {
    struct sigaction old {};
    if (sigaction(signal_number, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = remove_tracked_and_exit;
    sigemptyset(&action.sa_mask);
    for (int other : kCleanupSignals) sigaddset(&action.sa_mask, other);
    sigaction(signal_number, &action, nullptr);
  }
  std::signal(SIGXFSZ, SIG_IGN);
  // A reader that went away (| head) makes that write fail with EPIPE; the
  // log line is lost, never the conversion.
  std::signal(SIGPIPE, SIG_IGN);
}

CleanupSignalsHeld::CleanupSignalsHeld() {
  static_assert(sizeof(sigset_t) <= kSavedMaskSize, "room for a signal mask");
  sigset_t held;
  sigemptyset(&held);
  for (int signal_number : kCleanupSignals) sigaddset(&held, signal_number);
  sigprocmask(SIG_BLOCK, &held, reinterpret_cast<sigset_t*>(saved_));
}

CleanupSignalsHeld::~CleanupSignalsHeld() {
  sigprocmask(SIG_SETMASK, reinterpret_cast<const sigset_t*>(saved_), nullptr);
}

void track_temporary_file(const char* path) {
  const std::size_t length = std::strlen(path);
  if (length >= kTrackedPathSize) return;
  for (TrackedFile& tracked : g_tracked) {
    if (tracked.used != 0) continue;
    std::memcpy(tracked.path, path, length + 1);
    // The handler must never see the slot in use before its path is whole.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    tracked.used = 1;
    return;
  }
}

void untrack_temporary_file(const char* path) {
  for (TrackedFile& tracked : g_tracked) {
    if (tracked.used != 0 && std::strcmp(tracked.path, path) == 0) {
      tracked.used = 0;
      std::atomic_signal_fence(std::memory_order_seq_cst);
      return;
    }
  }
}

}  // namespace ordwell
