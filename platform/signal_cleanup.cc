/*
 * Defines install_signal_cleanup with an empty body, so calling it installs no handlers.
 */
#include "platform/signal_cleanup.h"

namespace ordwell {

void install_signal_cleanup() {}

}  // namespace ordwell
