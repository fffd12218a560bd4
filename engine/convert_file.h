// The file-to-file conversion of the window and the command line: open the
// input, convert it in memory, replace the output safely, and report every
// stage in the log. Each error message is followed by one detail line, two
// blanks, the path and the reason ("  /x/q3config.cfg: No such file or
// directory").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/notes.h"
#include "platform/file_writer.h"

namespace ordwell {

struct FileConversion {
  bool success = false;  // the run ended with "Done. Success!"
  std::vector<Note> notes;
  std::size_t unlisted_note_lines = 0;     // noted lines beyond those listed
  std::size_t comment_lines_left_out = 0;  // lines with a comment not kept
  bool used_default_prefixes = false;
};

// Converts input_path into output_path. output_path is a writable buffer of
// output_size bytes; when it holds an empty text the derived "a_" name is
// written into it (a buffer of strlen(input_path) + 3 bytes always has
// room), and a successful run ends with "  Written to <path>".
FileConversion convert_config(const char* input_path, char* output_path, std::size_t output_size,
                              const Settings& settings, ProgressLog& log,
                              FileWriter& writer = system_file_writer());

// Rewrites path in place into the default output path ("a_" before the file
// name, after the system's last separator: "/" on POSIX, the later of "\"
// and "/" on Windows). path must have room for two more bytes.
void default_output_name(char* path);
// The same, as a new text.
std::string default_output_path(std::string_view input_path);

}  // namespace ordwell
