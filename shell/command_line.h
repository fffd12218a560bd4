// Reading the input and output paths from the raw process command line, as
// the system hands it over (in UTF-8): the program path, quoted or typed
// bare, then up to two arguments, each quoted or bare, each after one
// separator byte. Only a
// blank or a tab ends a bare argument, so Explorer's unquoted paths with
// letters beyond ASCII come through whole.
#pragma once

#include <string>

namespace ordwell {

struct CommandLineArgs {
  // The program path: between the opening double quote and the next one
  // (the whole rest when it is not closed); without an opening quote, up to
  // the first blank or tab.
  std::string program_path;
  bool has_input = false;   // a first argument was read (possibly empty)
  std::string input;        // goes into Read From
  bool has_output = false;  // a second argument was read (possibly empty)
  std::string output;       // goes into Write To
};

// Never fails: a line of unexpected form yields what the rules take from it.
// A quoted argument without its closing quote runs to the end of the line.
CommandLineArgs parse_command_line(const char* command_line);

}  // namespace ordwell
