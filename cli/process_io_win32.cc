#include "cli/process_io.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace ordwell {

void use_binary_streams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace ordwell
