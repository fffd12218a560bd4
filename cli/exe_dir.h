// Where the running program lives: cfg_options.txt is kept beside it.
#pragma once

#include <string>

namespace ordwell {

// The directory of the running executable with its trailing "/", from
// /proc/self/exe, else from argv0 (when it names a directory), else ""
// (the current directory).
std::string executable_dir(const char* argv0);

}  // namespace ordwell
