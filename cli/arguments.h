// The command line of ordwell-cli, taken apart.
#pragma once

#include <string>
#include <vector>

namespace ordwell {

// The file name that stands for standard input (as FILE) and standard
// output (as -o OUTPUT).
constexpr const char kStreamName[] = "-";

struct CliArguments {
  bool help = false;
  bool version = false;
  bool quiet = false;
  bool report = false;
  bool in_place = false;
  bool compare = false;
  bool save_options = false;
  bool has_options_file = false;
  std::string options_file;
  bool has_output = false;
  std::string output;              // -o OUTPUT, as given ("-": standard output)
  std::vector<std::string> files;  // every FILE, as given
  // Set when the command line cannot be used: why, in a few words.
  std::string error;
};

// args: the arguments after the program name. Options and files may come in
// any order; "--" ends the options.
CliArguments parse_arguments(const std::vector<std::string>& args);

}  // namespace ordwell
