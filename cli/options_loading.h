// Reading the options file at the start of a run, in the command line's
// words: every message names the file by its full path, since the default
// one is in a place the player may not know. An options file named with
// --options must be usable: missing or blank (unless --save-options is to
// write it), unreadable or holding no options, it stops the run as a usage error,
// for a typo would otherwise convert everything with the wrong settings.
#pragma once

#include <string>

#include "cli/options_location.h"
#include "common/progress_log.h"
#include "common/settings.h"
#include "options/options_file.h"

namespace ordwell {

struct OptionsLoad {
  OptionsFileStatus status = OptionsFileStatus::kMissing;
  // Shown even by a quiet run: the defaults stand in for a file that is
  // there, which the player did not ask for.
  bool warn = false;
  // Not empty: the run stops with this usage error.
  std::string usage_error;
};

// Reads settings.options_path (found at place) and logs one message:
// "Options file 'PATH' successfully loaded.", "Using the default options
// ('PATH' does not exist yet; --save-options creates it).", "Couldn't read
// file 'PATH', using default
// options." with the detail line "  PATH: reason", or "No [options] or
// [prefixes] line in 'PATH', using default options.".
OptionsLoad load_cli_options(Settings& settings, OptionsPlace place, bool will_save,
                             ProgressLog& log);

}  // namespace ordwell
