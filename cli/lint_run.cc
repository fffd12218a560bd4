#include "cli/lint_run.h"

#include <cstdio>
#include <vector>

#include "engine/game_checks.h"
#include "games/cvar_table.h"
#include "runs/config_input.h"
#include "runs/stream_names.h"

namespace ordwell {
namespace {

bool print_line(const std::string& line) {
  const std::string text = line + "\n";
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

}  // namespace

std::string lint_game_names() {
  std::string names;
  for (std::size_t i = 0; i < CvarTable::count(); ++i) {
    if (!names.empty()) names += ", ";
    names += CvarTable::at(i).id();
  }
  return names;
}

int run_lint(const CliArguments& cli, TerminalLog& log) {
  const CvarTable* table = CvarTable::find(cli.lint_game);
  if (table == nullptr) {
    log.always_line("Error: No cvar table for the game '" + cli.lint_game + "' (" + lint_game_names() + ").");
    return kLintTrouble;
  }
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
    const GameCheckResult result = check_game(bytes, *table, options);
    bool written = true;
    for (const GameCheck& check : result.checks) {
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
    for (const std::string& line : game_check_summary(result, table->id())) {
      written = print_line(name + ": " + line) && written;
    }
    if (std::fflush(stdout) != 0 || !written) {
      log.always_line("Error: Can't write to standard output.");
      return kLintTrouble;
    }
  }
  if (trouble) return kLintTrouble;
  return found ? kLintFound : kLintClean;
}

}  // namespace ordwell
