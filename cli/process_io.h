// The process's standard streams, as each system gives them (its words are
// in cli/command_words.h).
#pragma once

namespace ordwell {

// Any of standard input, output and error that the caller closed (2>&-,
// as cron jobs and scripts do) is opened on the null device, so that the
// next file the program opens cannot take its number and receive the log.
// It is opened the other way (input for writing, outputs for reading): a
// config read from a closed input, or written to a closed output, fails.
void open_closed_standard_streams();

// Standard input and output carry configs byte for byte: no CR LF
// translation on Windows.
void use_binary_streams();

// True when standard output is a file on a disk (> out.cfg), which the
// run may also read; false for a terminal, a pipe or a device.
bool standard_output_is_file();

}  // namespace ordwell
