/*
 * Runs one conversion for the command line in one of two ways. convert_file sizes a path buffer,
 * hands over to convert_config and copies its result fields into a RunOutcome. convert_stream
 * reads the whole input into memory, converts it with convert_text and writes it to standard
 * output or through a ReplacingFile. Both report each stage and failure through the ProgressLog,
 * and every failure path returns with success still false.
 */
#include "cli/conversion_runs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/arguments.h"
#include "cli/binary_input.h"
#include "cli/input_file.h"
#include "common/limits.h"
#include "engine/conversion.h"
#include "engine/convert_file.h"
#include "platform/replacing_file.h"
#include "platform/system_error.h"

namespace ordwell {
namespace {

constexpr char kStdoutName[] = "<stdout>";

// The detail line under an error: which file, and why.
void log_detail(ProgressLog& log, const std::string& name, const std::string& reason) {
  log.append(("  " + name + ": " + reason + "\r\n").c_str());
}

// Standard output gets the bytes as they are; a closed pipe or a full disk
// shows at the flush at the latest.
bool write_stdout(const std::string& bytes) {
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return std::fflush(stdout) == 0 && written == bytes.size() && !std::ferror(stdout);
}

}  // namespace

RunOutcome convert_file(const std::string& input, const std::string& output,
                        const Settings& settings, ProgressLog& log, FileWriter& writer) {
  // The buffer must also hold the derived "a_" name.
  std::size_t size = std::max({kOutputPathSize, input.size() + 3, output.size() + 1});
  std::vector<char> output_path(size, '\0');
  // The terminator is copied too, so an empty output reaches convert_config as an empty C string.
  std::memcpy(output_path.data(), output.c_str(), output.size() + 1);
  FileConversion run =
      convert_config(input.c_str(), output_path.data(), output_path.size(), settings, log, writer);
  RunOutcome outcome;
  outcome.success = run.success;
  outcome.notes = std::move(run.notes);
  outcome.unlisted_note_lines = run.unlisted_note_lines;
  outcome.comment_lines_left_out = run.comment_lines_left_out;
  return outcome;
}

RunOutcome convert_stream(const std::string& input, const std::string& output,
                          const Settings& settings, ProgressLog& log, FileWriter& writer) {
  RunOutcome outcome;
  const bool to_stdout = output == kStreamName;
  log.append("Openning files...");
  // The input is opened (and read) before the output is touched, so a
  // missing input never costs an existing output.
  std::string bytes;
  const InputRead read = read_input(input, bytes);
  if (read.status == InputStatus::kCannotOpen) {
    log.append("Error: Can't open for read.\r\n");
    log_detail(log, display_name(input), read.reason);
    return outcome;
  }
  ReplacingFile file(writer);
  // Standard output needs no file, so file stays unopened then.
  if (!to_stdout) {
    if (!file.open(output.c_str())) {
      log.append("Error: Can't open for write.\r\n");
      log_detail(log, output, file.error());
      return outcome;
    }
  }
  log.append("Done.\r\n");

  // An input that opened but could not be read is reported only here, after the open stage has
  // logged Done.
  if (read.status == InputStatus::kCannotRead) {
    log.append("Reading from config...Error: Can't read input file.\r\n");
    log_detail(log, display_name(input), read.reason);
    return outcome;
  }
  // Binary input ends the run before any conversion, and the opened ReplacingFile is never
  // committed.
  if (refuse_binary_bytes(bytes, display_name(input), log)) return outcome;
  ConversionResult result = convert_text(bytes, settings, log);
  // Swapping with an empty string releases the input's memory before the output is written.
  std::string().swap(bytes);

  log.append("Closing files...");
  if (to_stdout) {
    // The recorded system error is cleared first, so any error text after write_stdout comes from
    // this write.
    clear_system_error();
    if (!write_stdout(result.output)) {
      log.append("Error: Can't write to output file.\r\n");
      log_detail(log, kStdoutName, last_system_error_text());
      return outcome;
    }
  } else {
    file.write(result.output);
    // The output takes its name only at commit; a failed commit is reported with the file's own
    // error text.
    if (!file.commit()) {
      log.append("Error: Can't write to output file.\r\n");
      log_detail(log, output, file.error());
      return outcome;
    }
  }
  log.append("Done. Success!\r\n");
  outcome.success = true;
  outcome.notes = std::move(result.notes);
  outcome.unlisted_note_lines = result.unlisted_note_lines;
  outcome.comment_lines_left_out = result.comment_lines_left_out;
  return outcome;
}

}  // namespace ordwell
