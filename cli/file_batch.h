// The FILEs of one command line, converted one after another: a file that
// fails does not stop the others.
#pragma once

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/terminal_log.h"
#include "common/settings.h"

namespace ordwell {

// Every file that a run of these arguments reads or writes (not "-"): the
// options file must be none of them.
std::vector<std::string> touched_paths(const CliArguments& cli);

// Converts every FILE of cli; true when all succeeded.
bool tidy_file_batch(const CliArguments& cli, const Settings& settings, TerminalLog& log);

}  // namespace ordwell
