/*
 * Runs the built command-line program as a child process: the start record passes the caller's
 * folder and prepare hook through unchanged to the child-process base class.
 */
#include "tests/faults/cli_process.h"

namespace ordwell_faults {
namespace {

ordwell_test::ChildStart cli_start(const std::vector<std::string>& args, const std::string& folder,
                                   const std::function<void()>& prepare) {
  ordwell_test::ChildStart start;
  // The program path goes first, so the caller's args become argv[1] onward.
  start.argv.push_back(ORDWELL_CLI);
  start.argv.insert(start.argv.end(), args.begin(), args.end());
  start.folder = folder;
  start.prepare = prepare;
  return start;
}

}  // namespace

CliProcess::CliProcess(const std::vector<std::string>& args, const std::string& folder,
                       const std::function<void()>& prepare)
    : ChildProcess(cli_start(args, folder, prepare)) {}

}  // namespace ordwell_faults
