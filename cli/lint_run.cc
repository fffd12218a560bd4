/*
 * Runs --lint. Each FILE is read as a text config, its game is chosen, its cvar lines are checked
 * against that game's tables, and the findings go to stdout one line each. A FILE that cannot be
 * read is logged and marks trouble, but the next FILE still runs; a failed write to stdout ends
 * the run at once.
 */
#include "cli/lint_run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/game_checks.h"
#include "games/game_choice.h"
#include "games/game_cvars.h"
#include "runs/config_input.h"
#include "runs/stream_names.h"

namespace ordwell {
namespace {

bool print_line(const std::string& line) {
  const std::string text = line + "\n";
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

}  // namespace

int run_lint(const CliArguments& cli, TerminalLog& log) {
  // An empty --lint value means the automatic choice, the same as naming kAutoGame.
  const std::string setting = cli.lint_game.empty() ? std::string(kAutoGame) : cli.lint_game;
  GameCheckOptions options;
  options.list_unknown = cli.report;
  bool trouble = false;
  bool found = false;
  for (const std::string& input : cli.files) {
    const std::string name = input_display_name(input);
    std::string bytes;
    const std::vector<std::string> problem = read_text_config(input, bytes);
    if (!problem.empty()) {
      for (const std::string& line : problem) log.always_line(line);
      trouble = true;
      continue;
    }
    // Standard input passes no name, so its game is chosen from the content alone.
    const GameChoice choice = choose_game(setting, input == kStreamName ? std::string() : input, bytes);
    const std::vector<const CvarTable*> tables = cvar_tables_for(choice.games);
    const bool covered = !tables.empty();
    const GameCheckResult result = check_games(bytes, tables, options);
    std::string heading = name + ": checked as " + choice.name;
    if (!choice.reason.empty()) heading += " (" + choice.reason + ")";
    if (!covered) heading += ": no cvar table for it (or for one of them), nothing to check";
    bool written = print_line(heading);
    for (const GameCheck& check : result.checks) {
      // The print comes first in the &&, so every line is still attempted after a failed write;
      // written only records that some write failed.
      found = found || game_check_is_problem(check.kind);
      written = print_line(name + ":" + describe_game_check(check)) && written;
    }
    for (const auto& [line, unknown] : result.unknown_names) {
      written = print_line(name + ":" + std::to_string(line) + ": unknown: " + unknown) && written;
    }
    if (result.unlisted_checks > 0) {
      written = print_line(name + ": " + std::to_string(result.unlisted_checks) + " more checks not listed") &&
                written;
    }
    for (const std::string& line : game_check_summary(result, choice.name)) {
      written = print_line(name + ": " + line) && written;
    }
    // Stdout is flushed after each FILE, so a write error is caught before the next FILE is read.
    if (std::fflush(stdout) != 0 || !written) {
      log.always_line("Error: Can't write to standard output.");
      return kLintTrouble;
    }
  }
  // A read failure outranks findings: when both occur, the status is kLintTrouble.
  if (trouble) return kLintTrouble;
  return found ? kLintFound : kLintClean;
}

}  // namespace ordwell
