// The process's standard streams, as each system gives them (its words are
// in cli/command_words.h).
#pragma once

namespace ordwell {

// Standard input and output carry configs byte for byte: no CR LF
// translation on Windows.
void use_binary_streams();

}  // namespace ordwell
