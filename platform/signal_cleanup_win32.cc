// Windows has no SIGHUP or SIGXFSZ, and the window program no console
// signals; nothing to install or track.
#include "platform/signal_cleanup.h"

namespace ordwell {

void install_signal_cleanup() {}
void track_temporary_file(const char*) {}
void untrack_temporary_file(const char*) {}
CleanupSignalsHeld::CleanupSignalsHeld() {}
CleanupSignalsHeld::~CleanupSignalsHeld() {}

}  // namespace ordwell
