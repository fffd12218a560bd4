// The process's own arguments and standard streams, as each system gives
// them.
#pragma once

#include <string>
#include <vector>

namespace ordwell {

// The arguments after the program name, in UTF-8 (on Windows they are taken
// from the wide command line, so any file name arrives intact).
std::vector<std::string> program_arguments(int argc, char** argv);

// Standard input and output carry configs byte for byte: no CR LF
// translation on Windows.
void use_binary_streams();

}  // namespace ordwell
