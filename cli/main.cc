// ordwell-cli [options] FILE...: converts each FILE, reports on stderr.
// Also --in-place, streams ("-"), --check, --diff and --compare A B.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/check_run.h"
#include "cli/command_words.h"
#include "cli/compare_run.h"
#include "cli/exe_dir.h"
#include "cli/file_batch.h"
#include "cli/help_text.h"
#include "cli/lint_run.h"
#include "cli/options_guard.h"
#include "cli/options_loading.h"
#include "cli/options_location.h"
#include "cli/process_io.h"
#include "cli/terminal_log.h"
#include "cli/wildcard_expansion.h"
#include "common/settings.h"
#include "common/version.h"
#include "games/game_choice.h"
#include "options/options_file.h"
#include "platform/signal_cleanup.h"

namespace {

constexpr char kProgram[] = "ordwell-cli";

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int usage_error(const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", kProgram, why.c_str());
  std::fprintf(stderr, "usage: %s [options] FILE... (try --help)\n", kProgram);
  return kExitUsage;
}

ordwell::CliArguments read_command_line(int argc, char** argv) {
  const std::vector<ordwell::CommandWord> words = ordwell::command_words(argc, argv);
#ifdef _WIN32
  // No shell expands "*.cfg" on Windows.
  const ordwell::FolderWildcards wildcards(ordwell::system_folder_lister());
  return ordwell::parse_arguments(words, &wildcards);
#else
  return ordwell::parse_arguments(words, nullptr);
#endif
}

// The user's configuration folder may not exist yet when the options are
// first saved.
bool make_options_folder(const ordwell::OptionsLocation& location,
                         ordwell::TerminalSaveErrors& errors) {
  if (location.place != ordwell::OptionsPlace::kUserConfig) return true;
  std::string reason;
  if (ordwell::make_parent_folders(location.path, reason)) return true;
  errors.report(("Failed to create the folder of\n" + location.path + "\n(" + reason +
                 "), can't save options.")
                    .c_str());
  return false;
}

int run(int argc, char** argv) {
  ordwell::use_binary_streams();
  const ordwell::CliArguments cli = read_command_line(argc, argv);
  if (!cli.error.empty()) return usage_error(cli.error);

  ordwell::OptionsLocation options =
      ordwell::default_options_location(ordwell::executable_dir(argc > 0 ? argv[0] : nullptr));
  if (cli.has_options_file) options = {cli.options_file, ordwell::OptionsPlace::kNamed};
  if (cli.help) {
    const bool exists = ordwell::path_exists(options.path);
    std::fputs(ordwell::help_text(options, exists).c_str(), stdout);
    return kExitSuccess;
  }
  if (cli.game_help) {
    std::fputs(ordwell::game_setting_help().c_str(), stdout);
    return kExitSuccess;
  }
  if (cli.version) {
    std::printf("%s %s\n", kProgram, ORDWELL_VERSION);
    return kExitSuccess;
  }

  ordwell::Settings settings;
  settings.options_path = options.path;
  // Checked before anything is read or written: saving the options over a
  // config would cost the player that config.
  const std::string conflict =
      ordwell::options_file_conflict(settings.options_path, ordwell::touched_paths(cli));
  if (!conflict.empty()) return usage_error(conflict);

  // --compare, --check and --diff print their findings; progress would be
  // noise among them.
  const bool findings = cli.compare || cli.check || cli.diff || cli.list || cli.lint;
  ordwell::TerminalLog log(stderr, cli.quiet || findings);
  ordwell::TerminalSaveErrors save_errors(log);
  const ordwell::OptionsLoad options_found =
      ordwell::load_cli_options(settings, options.place, cli.save_options, log);
  if (!options_found.usage_error.empty()) return usage_error(options_found.usage_error);
  log.release(options_found.warn);
  if (!cli.game.empty()) settings.game = cli.game;

  if (cli.compare) {
    return ordwell::run_compare(cli.files[0], cli.files[1], settings, log, cli.colour);
  }
  if (cli.check || cli.diff || cli.list) return ordwell::run_check(cli, settings, log);
  if (cli.lint) return ordwell::run_lint(cli, log);

  int status = kExitSuccess;
  if (!cli.files.empty() && !ordwell::tidy_file_batch(cli, settings, log)) status = kExitFailure;
  if (cli.save_options) {
    if (!make_options_folder(options, save_errors) ||
        !ordwell::save_options(settings, options_found.status, save_errors)) {
      status = kExitFailure;
    } else {
      // Which file holds them now, as the first run's line said where it would be.
      const bool created = options_found.status == ordwell::OptionsFileStatus::kMissing;
      log.progress_line((created ? "Created options file '" : "Saved options file '") +
                        options.path + "'.");
    }
  }
  log.end_line();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any file is opened: a closed descriptor 2 would make the first
  // file opened the log's destination.
  ordwell::open_closed_standard_streams();
  ordwell::install_signal_cleanup();
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    // Any temporary file went with the unwinding; every target is as it was.
    std::fputs("Error: Not enough memory.\n", stderr);
    return kExitFailure;
  }
}
