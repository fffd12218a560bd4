// ordwell-cli [options] FILE...: converts each FILE, reports on stderr.
// Also --in-place, streams ("-") and --compare A B.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/compare_run.h"
#include "cli/exe_dir.h"
#include "cli/file_batch.h"
#include "cli/help_text.h"
#include "cli/options_guard.h"
#include "cli/process_io.h"
#include "cli/terminal_log.h"
#include "common/settings.h"
#include "common/version.h"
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

int run(int argc, char** argv) {
  ordwell::use_binary_streams();
  const ordwell::CliArguments cli = ordwell::parse_arguments(ordwell::program_arguments(argc, argv));
  if (!cli.error.empty()) return usage_error(cli.error);

  const std::string default_options_path =
      ordwell::executable_dir(argc > 0 ? argv[0] : nullptr) + ordwell::kOptionsFileName;
  if (cli.help) {
    std::fputs(ordwell::help_text(default_options_path).c_str(), stdout);
    return kExitSuccess;
  }
  if (cli.version) {
    std::printf("%s %s\n", kProgram, ORDWELL_VERSION);
    return kExitSuccess;
  }

  ordwell::Settings settings;
  settings.options_path = cli.has_options_file ? cli.options_file : default_options_path;
  // Checked before anything is read or written: saving the options over a
  // config would cost the player that config.
  const std::string conflict =
      ordwell::options_file_conflict(settings.options_path, ordwell::touched_paths(cli));
  if (!conflict.empty()) return usage_error(conflict);

  // --compare prints only the differences; its progress would be noise.
  ordwell::TerminalLog log(stderr, cli.quiet || cli.compare);
  ordwell::TerminalSaveErrors save_errors(log);
  const ordwell::OptionsFileStatus options_found = ordwell::load_options(settings, log);
  // Quiet hides the load message, unless the file is there but could not
  // be read: the run then goes on with the defaults, which the player did
  // not ask for.
  log.release(options_found == ordwell::OptionsFileStatus::kUnreadable);

  if (cli.compare) return ordwell::run_compare(cli.files[0], cli.files[1], settings, log);

  int status = kExitSuccess;
  if (!cli.files.empty() && !ordwell::convert_files(cli, settings, log)) status = kExitFailure;
  if (cli.save_options && !ordwell::save_options(settings, options_found, save_errors)) {
    status = kExitFailure;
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
