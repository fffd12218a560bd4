#include "cli/arguments.h"

namespace ordwell {
namespace {

constexpr std::size_t kMaxPaths = 2;  // INPUT and OUTPUT

}  // namespace

CliArguments parse_arguments(const std::vector<std::string>& args) {
  CliArguments result;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
    const std::string& arg = args[i];
    // "-" alone is a file name to most tools; keep it one here too.
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      if (result.paths.size() == kMaxPaths) {
        result.error = "too many arguments";
      } else {
        result.paths.push_back(arg);
      }
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--version") {
      result.version = true;
    } else if (arg == "-q" || arg == "--quiet") {
      result.quiet = true;
    } else if (arg == "--save-options") {
      result.save_options = true;
    } else if (arg == "--options") {
      if (i + 1 == args.size()) {
        result.error = "--options needs a FILE";
      } else {
        result.has_options_file = true;
        result.options_file = args[++i];
      }
    } else if (arg.compare(0, 10, "--options=") == 0) {
      result.has_options_file = true;
      result.options_file = arg.substr(10);
    } else {
      result.error = "unknown option '" + arg + "'";
    }
  }
  return result;
}

}  // namespace ordwell
