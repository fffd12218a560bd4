#include "cli/arguments.h"

#include <algorithm>

namespace ordwell {
namespace {

// "--name=value": true, with value set.
bool inline_value(const std::string& arg, const std::string& long_name, std::string& value) {
  const std::string prefix = long_name + "=";
  if (arg.compare(0, prefix.size(), prefix) != 0) return false;
  value = arg.substr(prefix.size());
  return true;
}

// The combinations that cannot work, checked once every argument is known.
std::string check_combination(const CliArguments& a) {
  const auto streams = std::count(a.files.begin(), a.files.end(), std::string(kStreamName));
  if (a.compare) {
    if (a.has_output || a.in_place || a.save_options) {
      return "--compare cannot be used with -o, --in-place or --save-options";
    }
    if (a.files.size() != 2) return "--compare needs two FILEs";
  }
  if (a.files.empty() && !a.save_options) return "missing FILE";
  if (streams > 1) return "'-' can be given only once";
  if (a.in_place && a.has_output) return "-o and --in-place cannot be used together";
  if (a.in_place && streams > 0) return "--in-place needs files, not '-'";
  if (a.has_output && a.files.size() != 1) return "-o needs exactly one FILE";
  return std::string();
}

}  // namespace

CliArguments parse_arguments(const std::vector<std::string>& args) {
  CliArguments result;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    const bool has_next = i + 1 < args.size();
    // "-" alone is a file name to most tools: standard input here.
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      result.files.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--version") {
      result.version = true;
    } else if (arg == "-q" || arg == "--quiet") {
      result.quiet = true;
    } else if (arg == "--report") {
      result.report = true;
    } else if (arg == "-i" || arg == "--in-place") {
      result.in_place = true;
    } else if (arg == "--compare") {
      result.compare = true;
    } else if (arg == "--save-options") {
      result.save_options = true;
    } else if (arg == "--options") {
      if (!has_next) {
        result.error = "--options needs a FILE";
      } else {
        result.has_options_file = true;
        result.options_file = args[++i];
      }
    } else if (inline_value(arg, "--options", value)) {
      result.has_options_file = true;
      result.options_file = value;
    } else if (arg == "-o" || arg == "--output") {
      if (!has_next) {
        result.error = arg + " needs an OUTPUT";
      } else {
        result.has_output = true;
        result.output = args[++i];
      }
    } else if (inline_value(arg, "--output", value)) {
      result.has_output = true;
      result.output = value;
    } else {
      result.error = "unknown option '" + arg + "'";
    }
  }
  if (result.error.empty() && !result.help && !result.version) {
    result.error = check_combination(result);
  }
  return result;
}

}  // namespace ordwell
