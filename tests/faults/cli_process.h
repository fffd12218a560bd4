// The built ordwell-cli, started as a process of its own: what a player's
// shell sees (exit status, standard error, signals), for the faults that
// only the whole program shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace ordwell_faults {

class CliProcess : public ordwell_test::ChildProcess {
 public:
  // Starts ordwell-cli with args in folder, its standard error captured.
  // prepare runs in the child just before the program starts (limits,
  // signal dispositions).
  CliProcess(const std::vector<std::string>& args, const std::string& folder,
             const std::function<void()>& prepare = nullptr);
};

}  // namespace ordwell_faults
