// The command line of ordwell-cli, taken apart.
#pragma once

#include <string>
#include <vector>

namespace ordwell {

struct CliArguments {
  bool help = false;
  bool version = false;
  bool quiet = false;
  bool save_options = false;
  bool has_options_file = false;
  std::string options_file;
  std::vector<std::string> paths;  // INPUT and OUTPUT, as given
  // Set when the command line cannot be used: why, in a few words.
  std::string error;
};

// args: the arguments after the program name.
CliArguments parse_arguments(const std::vector<std::string>& args);

}  // namespace ordwell
