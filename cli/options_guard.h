// The options file must never be one of the configs a run reads or writes.
#pragma once

#include <string>
#include <vector>

namespace ordwell {

// "" when options_path names none of paths; otherwise the usage error to
// print (the run then stops before anything is written).
std::string options_file_conflict(const std::string& options_path,
                                  const std::vector<std::string>& paths);

}  // namespace ordwell
