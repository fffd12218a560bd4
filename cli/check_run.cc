/*
 * Runs --check, --diff and --list: each FILE is read, converted in memory with convert_text and
 * compared with its own bytes, and nothing is written back. check_one sorts a file into tidy,
 * would-change or trouble, printing the report, the "Would change" line, the name or a unified
 * diff along the way. run_check folds the outcomes into one exit code, with trouble first, then
 * change, then tidy.
 */
#include "cli/check_run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/diff_colour.h"
#include "cli/note_lines.h"
#include "cli/unified_diff.h"
#include "common/text_encoding.h"
#include "engine/conversion.h"
#include "runs/config_input.h"
#include "runs/stream_names.h"

namespace ordwell {
namespace {

constexpr std::size_t kDiffHeaderLines = 2;

enum class FileCheck { kTidy, kWouldChange, kTrouble };

bool write_stdout(const std::string& text) {
  const std::size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 && written == text.size();
}

FileCheck check_one(const CliArguments& cli, const std::string& input, const Settings& settings,
                    bool colour, TerminalLog& log) {
  const std::string name = shown_input_name(cli, input);
  std::string bytes;
  const std::vector<std::string> problem = read_text_config(input, bytes);
  if (!problem.empty()) {
    for (const std::string& line : problem) log.always_line(line);
    return FileCheck::kTrouble;
  }
  const ConversionResult result = convert_text(bytes, settings);
  if (cli.report) {
    for (const std::string& line : report_lines(name, result.notes)) log.always_line(line);
  }
  // Byte-for-byte equality counts as tidy, and none of the output below is produced for it.
  if (result.output == bytes) return FileCheck::kTidy;

  if (cli.check) log.always_line("Would change: " + name);
  if (cli.list && !write_stdout(name + "\n")) {
    log.always_line("Error: Can't write to standard output.");
    return FileCheck::kTrouble;
  }
  if (cli.diff) {
    // A UTF-16 config is shown as its text, which is what the tidied text
    // is made from.
    std::string decoded;
    const std::string_view old_text =
        decode_marked_text(bytes, decoded) ? std::string_view(decoded) : std::string_view(bytes);
    const std::string diff =
        unified_diff(old_text, result.output, name + "\t(original)", name + "\t(tidied)");
    // paint_diff is told that the diff begins with two header lines, the original and the tidied
    // names.
    if (!write_stdout(colour ? paint_diff(diff, kDiffHeaderLines) : diff)) {
      log.always_line("Error: Can't write to standard output.");
      return FileCheck::kTrouble;
    }
  }
  return FileCheck::kWouldChange;
}

}  // namespace

int run_check(const CliArguments& cli, const Settings& settings, TerminalLog& log) {
  // Colour is considered only for --diff, and then colour_wanted decides it for standard output.
  const bool colour = cli.diff && colour_wanted(stdout, cli.colour);
  bool trouble = false;
  bool changes = false;
  for (const std::string& input : cli.files) {
    const FileCheck outcome = check_one(cli, input, settings, colour, log);
    // Every file is checked even after trouble, so one bad file does not hide the changes of the
    // others.
    trouble = trouble || outcome == FileCheck::kTrouble;
    changes = changes || outcome == FileCheck::kWouldChange;
  }
  if (trouble) return kCheckTrouble;
  return changes ? kCheckWouldChange : kCheckTidy;
}

}  // namespace ordwell
