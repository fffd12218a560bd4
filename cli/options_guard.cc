#include "cli/options_guard.h"

namespace ordwell {

std::string options_file_conflict(const std::string&, const std::vector<std::string>&) {
  return std::string();
}

}  // namespace ordwell
