// How standard input and output are named: "-" on the command line, and in
// the messages that name a file.
#pragma once

#include <string>

namespace ordwell {

// The file name that stands for standard input (as an input) and standard
// output (as an output) on the command line.
constexpr const char kStreamName[] = "-";
constexpr const char kStdinName[] = "<stdin>";
constexpr const char kStdoutName[] = "<stdout>";

// How an input is named in messages and reports: "<stdin>" for "-".
inline std::string input_display_name(const std::string& name) {
  return name == kStreamName ? kStdinName : name;
}

}  // namespace ordwell
