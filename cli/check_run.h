// --check, --diff and --list: each FILE is tidied in memory and compared with what
// it holds; nothing is written. The exit status is that of diff: 0 every
// FILE is tidy already, 1 one would change, 2 trouble (a FILE could not be
// read or is no text).
#pragma once

#include "cli/arguments.h"
#include "cli/terminal_log.h"
#include "common/settings.h"

namespace ordwell {

constexpr int kCheckTidy = 0;
constexpr int kCheckWouldChange = 1;
constexpr int kCheckTrouble = 2;

// --check lists each FILE that would change on stderr, "Would change:
// FILE"; --diff prints a unified diff of each such FILE against its tidied
// text on standard output (coloured on a terminal); --list prints the name
// of each such FILE on standard output, one a line, for scripts and editors
// (as gofmt -l and prettier -l do).
int run_check(const CliArguments& cli, const Settings& settings, TerminalLog& log);

}  // namespace ordwell
