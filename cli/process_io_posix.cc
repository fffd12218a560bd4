#include "cli/process_io.h"

namespace ordwell {

void use_binary_streams() {}

}  // namespace ordwell
