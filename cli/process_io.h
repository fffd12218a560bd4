// The process's own arguments and standard streams, as each system gives
// them.
#pragma once

#include <string>
#include <vector>

namespace ordwell {

// The arguments after the program name, in UTF-8 (on Windows they are taken
// from the wide command line, so any file name arrives intact).
std::vector<std::string> program_arguments(int argc, char** argv);

// Any of standard input, output and error that the caller closed (2>&-,
// as cron jobs and scripts do) is opened on the null device, so that the
// next file the program opens cannot take its number and receive the log.
void open_closed_standard_streams();

// Standard input and output carry configs byte for byte: no CR LF
// translation on Windows.
void use_binary_streams();

}  // namespace ordwell
