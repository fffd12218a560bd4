// One conversion of the command line, from its input to its output.
#pragma once

#include <string>
#include <vector>

#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/notes.h"
#include "platform/file_writer.h"

namespace ordwell {

struct RunOutcome {
  bool success = false;
  std::vector<Note> notes;
  std::size_t unlisted_note_lines = 0;
  std::size_t comment_lines_left_out = 0;
};

// File to file, as the window's Generate does: an empty output is the "a_"
// name beside input.
RunOutcome convert_file(const std::string& input, const std::string& output,
                        const Settings& settings, ProgressLog& log,
                        FileWriter& writer = system_file_writer());

// Through memory: input is a file or "-" (standard input); output is a file,
// replaced only once the new one is complete (also input itself, for
// --in-place), or "-" (standard output). The stages are logged as
// convert_file logs them.
RunOutcome convert_stream(const std::string& input, const std::string& output,
                          const Settings& settings, ProgressLog& log,
                          FileWriter& writer = system_file_writer());

}  // namespace ordwell
