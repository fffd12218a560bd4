// Why a file operation failed, in the system's own words, for the detail
// line under each error message ("  /x/q3config.cfg: No such file or
// directory"). Callers clear the error, make the call, and on failure ask.
#pragma once

#include <string>

namespace ordwell {

// Forgets any earlier failure, so that the next text belongs to the next call.
void clear_system_error();

// The reason for the last failed call: strerror(errno) on POSIX, the
// system's message for GetLastError() (or errno) on Windows.
std::string last_system_error_text();

// True when the last failure said the file or a folder on its path does not
// exist (as opposed to existing but refusing access).
bool last_system_error_is_missing();

}  // namespace ordwell
