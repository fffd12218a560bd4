// --lint: what the game will do with each FILE's cvar lines, from the
// game's own cvar table; nothing is written. Exit status as the other
// check tools: 0 only information, 1 a typo?, cheat, read-only or init
// note, 2 trouble (a FILE could not be read, or no table for the game).
#pragma once

#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/terminal_log.h"

namespace ordwell {

constexpr int kLintClean = 0;
constexpr int kLintFound = 1;
constexpr int kLintTrouble = 2;

// The game ids --lint=GAME takes, ", "-separated.
std::string lint_game_names();

// Prints on stdout, for each FILE, "FILE:LINE: kind: text" for each check
// (with --report also each name no table knows, "FILE:LINE: unknown: NAME")
// and then "FILE: " and each count of information.
int run_lint(const CliArguments& cli, TerminalLog& log);

}  // namespace ordwell
