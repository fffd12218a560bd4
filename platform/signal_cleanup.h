// A run killed by SIGINT, SIGTERM or SIGHUP must not leave its temporary
// file behind. The command-line tool installs this once at start.
#pragma once

namespace ordwell {

// Installs the handlers (POSIX; nothing on Windows).
void install_signal_cleanup();

}  // namespace ordwell
