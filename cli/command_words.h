// The words of the command line as the program receives them. A Unix shell
// has split the line and expanded the wildcards; on Windows the program gets
// one line and splits it itself, by the C runtime's rules.
#pragma once

#include <string>
#include <vector>

#include "cli/arguments.h"

namespace ordwell {

// The words after the program name, in UTF-8 (on Windows taken from the
// wide command line, so any file name arrives intact).
std::vector<CommandWord> command_words(int argc, char** argv);

// Splits a Windows command line (in UTF-8) as the C runtime splits it for
// main: blanks and tabs separate words, quotes group them, 2N backslashes
// before a quote give N backslashes and the quote groups, 2N+1 give N and a
// literal quote, "" inside quotes is a literal quote. The first word, the
// program name, is left out (it ends at the first blank or closing quote).
// A word has wildcards when a "*" or "?" stands outside quotes, so that
// "*.cfg" in quotes stays a name.
std::vector<CommandWord> split_windows_command_line(const std::string& line);

}  // namespace ordwell
