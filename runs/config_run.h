// One run of Ordwell on one config, for the window's Generate and the
// command line alike: read the input, convert it in memory, put the tidied
// config in the output's place, and report every stage in the log. Each
// error message is followed by one detail line, two blanks, the path and
// the reason ("  /x/q3config.cfg: No such file or directory").
#pragma once

#include <cstddef>
#include <string>

#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/conversion.h"
#include "engine/sort_progress.h"
#include "platform/file_reader.h"
#include "platform/file_writer.h"

namespace ordwell {

struct RunRequest {
  std::string input;   // a path; with streams, "-" is standard input
  std::string output;  // a path, replaced only once the new file is complete;
                       // "" for the derived "a_" name beside input (standard
                       // output for standard input); with streams, "-" is
                       // standard output
  bool streams = false;   // "-" names the standard streams (the command line)
  bool in_place = false;  // output is input itself (--in-place)
  // A text with a NUL byte is refused before anything is written (the
  // command line; the window converts whatever it is given).
  bool refuse_binary = false;
  // Told of each long sort as it goes; it may stop the sort, and the run
  // then ends without writing (nullptr: nobody watches). Not used for an
  // input converted ahead of its turn.
  SortProgress* progress = nullptr;
};

// What the conversion gave (its notes and counts; output and log stay
// empty, the document having gone to the output and the log told as the
// run went) and whether the run ended with "Done. Success!".
struct RunOutcome : ConversionResult {
  bool success = false;
};

// Tidies request.input into request.output. A derived output ends a
// successful run with "  Written to <path>".
RunOutcome tidy_config(const RunRequest& request, const Settings& settings, ProgressLog& log,
                       FileWriter& writer = system_file_writer(),
                       FileReader& reader = system_file_reader());

struct PreparedRun;  // runs/prepared_run.h

// The same for a request whose input prepare_config has read and converted
// ahead of its turn: the same stages, messages and outcome as tidy_config,
// the output opened and written now. An input that changed since (another
// file_state, or gone) is read again now.
RunOutcome tidy_prepared_config(const RunRequest& request, PreparedRun& prepared,
                                const Settings& settings, ProgressLog& log,
                                FileWriter& writer = system_file_writer());

// The derived output of input_path: "a_" before the file name, after the
// system's last separator ("/" on POSIX, the later of "\" and "/" on
// Windows).
std::string default_output_path(const std::string& input_path);

}  // namespace ordwell
