#include "cli/process_io.h"

namespace ordwell {

std::vector<std::string> program_arguments(int argc, char** argv) {
  if (argc < 1) return {};
  return std::vector<std::string>(argv + 1, argv + argc);
}

void use_binary_streams() {}

}  // namespace ordwell
