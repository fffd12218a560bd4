// The options file must never be one of the configs a run reads or writes:
// saving the options over a player's config, or converting over the options
// file, would lose one of them.
#pragma once

#include <string>
#include <vector>

namespace ordwell {

// "" when options_path names none of paths; otherwise the usage error to
// print (the run then stops, exit status 2, before anything is written).
// paths are every input and every output of the run, derived output names
// included (default_output_path in runs/config_run.h). Any spelling
// counts: links, "./x", "dir/../x", and names that do not exist yet.
std::string options_file_conflict(const std::string& options_path,
                                  const std::vector<std::string>& paths);

}  // namespace ordwell
