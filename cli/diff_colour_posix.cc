#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "cli/diff_colour.h"

namespace ordwell {

bool is_colour_terminal(std::FILE* stream) {
  const char* term = std::getenv("TERM");
  // A terminal that says it cannot show colours.
  if (term != nullptr && std::string_view(term) == "dumb") return false;
  return isatty(fileno(stream)) == 1;
}

}  // namespace ordwell
