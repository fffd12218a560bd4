// --lint: what the game will do with each FILE's cvar lines, from the
// game's own cvar table; nothing is written. Exit status as the other
// check tools: 0 only information, 1 a typo?, cheat, read-only or init
// note, 2 trouble (a FILE could not be read).
#pragma once

#include "cli/arguments.h"
#include "cli/terminal_log.h"

namespace ordwell {

constexpr int kLintClean = 0;
constexpr int kLintFound = 1;
constexpr int kLintTrouble = 2;

// Prints on stdout, for each FILE, "FILE: checked as GAME (why)", then
// "FILE:LINE: kind: text" for each check (with --report also each name no
// table knows, "FILE:LINE: unknown: NAME") and "FILE: " and each count of
// information. The game is --lint=GAME's, else chosen from the file.
int run_lint(const CliArguments& cli, TerminalLog& log);

}  // namespace ordwell
