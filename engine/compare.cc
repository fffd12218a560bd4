#include "engine/compare.h"

namespace ordwell {

// Placeholder until the comparison is built: never reports a difference.
CompareResult compare_configs(std::string_view, std::string_view, const Settings&) {
  return CompareResult{};
}

}  // namespace ordwell
