// Where the running program lives: cfg_options.txt is kept beside it.
#pragma once

#include <string>

namespace ordwell {

// The directory of the running executable with its trailing separator:
// from the system (/proc/self/exe, _NSGetExecutablePath, GetModuleFileName),
// else from argv0 (its directory, or the PATH entry that holds it when it is
// a bare name), else "" (the current directory).
std::string executable_dir(const char* argv0);

#ifndef _WIN32
// The directory, with its trailing "/", of the first entry of path_list
// (":"-separated, as PATH; an empty entry is the current directory) that
// holds an executable file called name; "" when none does.
std::string directory_on_path(const std::string& name, const std::string& path_list);
#endif

}  // namespace ordwell
