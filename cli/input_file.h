// Reading a whole input for the in-memory runs (streams, --in-place,
// --compare): a file or standard input, bounded like every input.
#pragma once

#include <string>

namespace ordwell {

enum class InputStatus { kOk, kCannotOpen, kCannotRead };

struct InputRead {
  InputStatus status = InputStatus::kOk;
  std::string reason;  // the system's reason when status is not kOk
};

// name: a path, or "-" for standard input. At most kMaxInputSize bytes are
// taken; a larger or endless input is kCannotRead.
InputRead read_input(const std::string& name, std::string& bytes);

// How an input is named in messages and reports: "<stdin>" for "-".
std::string display_name(const std::string& name);

}  // namespace ordwell
