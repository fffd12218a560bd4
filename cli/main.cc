// ordwell-cli [options] INPUT [OUTPUT]: one conversion, reported on stderr.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/exe_dir.h"
#include "cli/terminal_log.h"
#include "common/limits.h"
#include "common/version.h"
#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/convert_file.h"
#include "options/options_file.h"

namespace {

constexpr char kProgram[] = "ordwell-cli";
constexpr char kVersion[] = ORDWELL_VERSION;

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int usage_error(const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", kProgram, why.c_str());
  std::fprintf(stderr, "usage: %s [options] INPUT [OUTPUT] (try --help)\n", kProgram);
  return kExitUsage;
}

void print_help(const std::string& default_options_path) {
  std::printf(
      "usage: %s [options] INPUT [OUTPUT]\n"
      "\n"
      "Reorganises a Quake-family game config (q3config.cfg and the like):\n"
      "exec lines, binds grouped by key, console variables grouped by prefix\n"
      "and aliases, each group sorted and its values aligned. Without OUTPUT\n"
      "the new config is written beside INPUT, its name prefixed with \"a_\".\n"
      "Progress and errors are reported on stderr.\n"
      "\n"
      "options:\n"
      "  --options FILE   read the settings from FILE instead of the default\n"
      "                   options file\n"
      "  --save-options   write the settings back to the options file at the\n"
      "                   end (creating or normalising it); without INPUT only\n"
      "                   the options file is written\n"
      "  -q, --quiet      print no progress (errors still set the exit status)\n"
      "  -h, --help       show this help and exit\n"
      "  --version        show the version and exit\n"
      "  --               end of options: what follows are file names\n"
      "\n"
      "The default options file is %s in the directory of this program:\n"
      "  %s\n"
      "A missing file means the default settings. The file is written only\n"
      "with --save-options.\n"
      "\n"
      "exit status: 0 success, 1 the conversion or saving the options failed,\n"
      "2 usage error.\n"
      "\n"
      "Ordwell %s by the Ordwell developers - https://ordwell.example.org/\n",
      kProgram, ordwell::kOptionsFileName, default_options_path.c_str(), kVersion);
}

// Converts as the window's Generate does: an empty OUTPUT lets the engine
// derive the "a_" name beside INPUT, so the buffer must hold that name too.
bool run_conversion(const std::string& input, const std::string& output,
                    const ordwell::Settings& settings, ordwell::ProgressLog& log) {
  std::size_t size = std::max({ordwell::kOutputPathSize, input.size() + 3, output.size() + 1});
  std::vector<char> output_path(size, '\0');
  std::memcpy(output_path.data(), output.c_str(), output.size() + 1);
  return ordwell::convert_config(input.c_str(), output_path.data(), output_path.size(), settings,
                                 log)
      .success;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  ordwell::CliArguments cli = ordwell::parse_arguments(args);
  if (!cli.error.empty()) return usage_error(cli.error);

  std::string default_options_path =
      ordwell::executable_dir(argc > 0 ? argv[0] : nullptr) + ordwell::kOptionsFileName;
  if (cli.help) {
    print_help(default_options_path);
    return kExitSuccess;
  }
  if (cli.version) {
    std::printf("%s %s\n", kProgram, kVersion);
    return kExitSuccess;
  }
  if (cli.paths.empty() && !cli.save_options) return usage_error("missing INPUT");

  ordwell::TerminalLog log(stderr, cli.quiet);
  ordwell::TerminalSaveErrors save_errors(stderr, log);
  ordwell::Settings settings;
  settings.options_path = cli.has_options_file ? cli.options_file : default_options_path;
  ordwell::load_options(settings, log);
  log.end_line();

  int status = kExitSuccess;
  if (!cli.paths.empty()) {
    const std::string output = cli.paths.size() > 1 ? cli.paths[1] : std::string();
    if (!run_conversion(cli.paths[0], output, settings, log)) status = kExitFailure;
    log.end_line();
  }
  if (cli.save_options && !ordwell::save_options(settings, save_errors)) status = kExitFailure;

  log.end_line();
  return status;
}
