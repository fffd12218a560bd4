#include "cli/file_batch.h"

#include <vector>

#include "cli/binary_input.h"
#include "cli/conversion_runs.h"
#include "cli/input_file.h"
#include "cli/note_lines.h"
#include "engine/convert_file.h"

namespace ordwell {
namespace {

// Where one FILE's conversion goes: "" for the derived name.
std::string output_for(const CliArguments& cli, const std::string& input) {
  if (cli.in_place) return input;
  if (cli.has_output) return cli.output;
  if (input == kStreamName) return kStreamName;
  return std::string();
}

RunOutcome convert_one(const CliArguments& cli, const std::string& input,
                       const Settings& settings, TerminalLog& log) {
  const std::string output = output_for(cli, input);
  if (cli.in_place || input == kStreamName || output == kStreamName) {
    return convert_stream(input, output, settings, log);
  }
  if (refuse_binary_file(input, log)) return RunOutcome();
  return convert_file(input, output, settings, log);
}

}  // namespace

std::vector<std::string> touched_paths(const CliArguments& cli) {
  std::vector<std::string> paths;
  for (const std::string& file : cli.files) {
    if (file == kStreamName) continue;
    paths.push_back(file);
    if (!cli.in_place && !cli.has_output && !cli.compare) paths.push_back(default_output_path(file));
  }
  if (cli.has_output && cli.output != kStreamName) paths.push_back(cli.output);
  return paths;
}

bool convert_files(const CliArguments& cli, const Settings& settings, TerminalLog& log) {
  bool all_succeeded = true;
  const bool several = cli.files.size() > 1;
  for (const std::string& input : cli.files) {
    // head and tail name each file this way when given several; quiet keeps
    // it with the run's log, shown only when the run fails.
    if (several) log.append(("==> " + display_name(input) + " <==\r\n").c_str());
    const RunOutcome outcome = convert_one(cli, input, settings, log);
    log.release(!outcome.success);
    if (!outcome.success) all_succeeded = false;
    const std::string summary = notes_summary(outcome.notes);
    if (!summary.empty()) log.progress_line(summary);
    if (cli.report) {
      for (const std::string& line : report_lines(display_name(input), outcome.notes)) {
        log.always_line(line);
      }
    }
  }
  return all_succeeded;
}

}  // namespace ordwell
