#include "runs/config_run.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "engine/output_text.h"

#include "platform/file_kind.h"
#include "platform/file_ops.h"
#include "platform/path_names.h"
#include "platform/replacing_file.h"
#include "platform/system_error.h"
#include "runs/binary_input.h"
#include "runs/config_input.h"
#include "runs/prepared_run.h"
#include "runs/run_input.h"
#include "runs/stream_names.h"

namespace ordwell {
namespace {

// Reasons for the errors that Ordwell finds itself.
constexpr char kSameFileReason[] = "Same file as the input";
constexpr char kNotWrittenReason[] = "Not written";

// "  <name>: <reason>", the line under an error message.
void log_error(ProgressLog& log, const std::string& message, const std::string& name,
               const std::string& reason) {
  log.append(message.c_str());
  log.append(("  " + name + ": " + reason + "\r\n").c_str());
}

// Standard output gets the bytes as they are; a closed pipe or a full disk
// shows at the flush at the latest.
bool write_stdout(const std::string& bytes) {
  clear_system_error();
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return std::fflush(stdout) == 0 && written == bytes.size() && !std::ferror(stdout);
}

// A file output takes the document in pieces as it is written, so a large
// one never stands whole in memory; a failed write shows at commit.
class ReplacingFileSink : public OutputSink {
 public:
  explicit ReplacingFileSink(ReplacingFile& file) : file_(file) {}
  void take(std::string_view piece) override { file_.write(piece); }

 private:
  ReplacingFile& file_;
};

// Where the tidied config goes, once the request is read.
struct RunTarget {
  std::string path;
  bool to_stdout = false;
  bool derived = false;
};

RunTarget target_of(const RunRequest& request, bool from_stdin) {
  RunTarget target;
  if (request.in_place && !from_stdin) {
    target.path = request.input;
  } else if (request.streams && request.output == kStreamName) {
    target.to_stdout = true;
  } else if (!request.output.empty()) {
    target.path = request.output;
  } else if (from_stdin) {
    target.to_stdout = true;
  } else {
    target.derived = true;
    target.path = default_output_path(request.input);
  }
  return target;
}

}  // namespace

std::string default_output_path(const std::string& input_path) {
  std::string path = input_path;
  path.insert(file_name_start(path), "a_");
  return path;
}

namespace {

// The stages of one run, whether its input is read now or was read ahead.
// The notes describe a written file: a run that failed has none to show.
RunOutcome with_notes_of_a_written_file(RunOutcome outcome) {
  if (!outcome.success) {
    outcome.notes.clear();
    outcome.unlisted_note_lines = 0;
    outcome.comment_lines_left_out = 0;
  }
  return outcome;
}

RunOutcome run_stages(const RunRequest& request, RunInput& input, ProgressLog& log,
                      FileWriter& writer) {
  RunOutcome outcome;
  if (request.input.empty()) {
    // No file is involved, so there is no path to name.
    log.append("Error: Select the input config file.\r\n");
    return outcome;
  }
  const bool from_stdin = request.streams && request.input == kStreamName;
  const std::string input_name = from_stdin ? kStdinName : request.input;
  const RunTarget target = target_of(request, from_stdin);
  // Standard input, --in-place and standard output are read whole before
  // the output is touched, so a missing input never costs an existing
  // output. A file to a file is read once its output is open (a reader
  // waiting on a FIFO holds the new output, which a signal then cleans up).
  const bool streams_run = from_stdin || request.in_place || target.to_stdout;

  const bool opened = input.open();
  bool read_done = false;
  bool read = false;
  auto read_input = [&] {
    read = opened && input.read();
    read_done = true;
  };
  // The command line looks at a file's bytes before it names or opens the
  // output: a binary is refused before anything is written.
  if (request.refuse_binary && opened && !streams_run && input.may_read_early()) {
    read_input();
    const NotText refusal = read ? input.not_text() : NotText();
    if (!refusal.message.empty()) {
      log.append("Openning files...");
      log.append("Done.\r\n");
      log_binary_refusal(refusal, input_name, log);
      return outcome;
    }
  }
  if (streams_run) read_input();

  if (target.derived) {
    log.append("No output config file name was selected, generating...");
    log.append("Done.\r\n");
  }
  log.append("Openning files...");
  if (!opened) {
    log_error(log, std::string(kCannotOpenInput) + "\r\n", input_name, input.error());
    return outcome;
  }
  // Writing over the input would destroy it before it is read, when the
  // output is a device or the replacement fails half-way.
  if (!streams_run && same_file(request.input.c_str(), target.path.c_str())) {
    log_error(log, "Error: Input and output are the same file.\r\n", target.path,
              kSameFileReason);
    return outcome;
  }
  ReplacingFile output(writer);
  if (!target.to_stdout && !output.open(target.path.c_str())) {
    log_error(log, "Error: Can't open for write.\r\n", target.path, output.error());
    return outcome;
  }
  log.append("Done.\r\n");

  if (!read_done) read_input();
  if (!read) {
    output.discard();
    log.append("Reading from config...");
    log_error(log, std::string(kCannotReadInput) + "\r\n", input_name, input.error());
    return outcome;
  }
  if (request.refuse_binary) {
    const NotText refusal = input.not_text();
    if (!refusal.message.empty()) {
      log_binary_refusal(refusal, input_name, log);
      return outcome;
    }
  }
  // Standard output gets the document whole, after the log's last stage:
  // a terminal or a 2>&1 shows the log and the config apart. A file gets it
  // in pieces as it is written.
  ReplacingFileSink file_sink(output);
  ConversionResult& converted = outcome;
  converted = input.convert(log, target.to_stdout ? nullptr : &file_sink, request.progress);
  if (converted.stopped) {
    // The old output stays as it was; nothing of the new one is left.
    output.discard();
    log_error(log, "Error: The conversion was cancelled.\r\n",
              target.to_stdout ? std::string(kStdoutName) : target.path, kNotWrittenReason);
    return outcome;
  }
  log.append("Closing files...");
  if (target.to_stdout) {
    const bool written = write_stdout(converted.output);
    std::string().swap(converted.output);
    if (!written) {
      log_error(log, "Error: Can't write to output file.\r\n", kStdoutName,
                last_system_error_text());
      return outcome;
    }
  } else {
    if (!output.commit()) {
      log_error(log, "Error: Can't write to output file.\r\n", target.path, output.error());
      return outcome;
    }
  }
  log.append("Done. Success!\r\n");
  if (target.derived) log.append(("  Written to " + target.path + "\r\n").c_str());
  outcome.success = true;
  return outcome;
}

}  // namespace

RunOutcome tidy_config(const RunRequest& request, const Settings& settings, ProgressLog& log,
                       FileWriter& writer, FileReader& reader) {
  InputReadNow input(request.input, request.streams, settings, reader);
  return with_notes_of_a_written_file(run_stages(request, input, log, writer));
}

RunOutcome tidy_prepared_config(const RunRequest& request, PreparedRun& prepared,
                                const Settings& settings, ProgressLog& log,
                                FileWriter& writer) {
  // The input as read ahead is written only if it is still the same file
  // with the same bytes: text added meanwhile is not lost, a file saved by
  // rename is not overwritten with its old bytes, and a file removed is
  // reported rather than made again.
  if (file_state(request.input.c_str()) != prepared.input_state) {
    return tidy_config(request, settings, log, writer);
  }
  InputReadAhead input(prepared);
  return with_notes_of_a_written_file(run_stages(request, input, log, writer));
}

}  // namespace ordwell
