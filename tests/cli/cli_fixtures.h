// Small configs and the lines their conversions must hold, written by hand
// from the output rules (default settings: variable column 30, bind column
// 20, "set").
#pragma once

#include <string>

namespace ordwell_test {

inline const std::string kInput = "set cg_fov \"90\"\r\nbind x \"+attack\"\r\n";
// cg_fov is 6 bytes: 24 blanks up to column 30.
inline const std::string kSetLine = "\tset\t\"cg_fov\"" + std::string(24, ' ') + "\"90\" \r\n";
inline const std::string kSetaLine = "\tseta\t\"cg_fov\"" + std::string(24, ' ') + "\"90\" \r\n";
// x is 1 byte: 19 blanks up to column 20.
inline const std::string kBindLine = "\tbind\t\"x\"" + std::string(19, ' ') + "\"+attack\" \r\n";

// Two lines that do not come through as written: line 1 is replaced by
// line 3, line 2 stores nothing.
inline const std::string kNotedInput = "bind x \"+attack\"\nvid_restart\nbind x \"+jump\"\n";

// The load messages name the options file; "@CONFIG@" in a text stands for
// the runs' XDG_CONFIG_HOME and "@WORK@" for the program's folder
// (CliTest::with_paths).
inline std::string missing_options(const std::string& path) {
  return "Using the default options ('" + path + "' does not exist yet; --save-options creates it).\n";
}
inline std::string loaded_options(const std::string& path) {
  return "Options file '" + path + "' successfully loaded.\n";
}
inline const std::string kUserOptions = "@CONFIG@/ordwell/cfg_options.txt";
inline const std::string kMissingOptions = missing_options(kUserOptions);
inline const std::string kRunLines =
    "Openning files...Done.\n"
    "Reading from config...Done.\n"
    "Writing to config...Done.\n"
    "Closing files...Done. Success!\n";

}  // namespace ordwell_test
