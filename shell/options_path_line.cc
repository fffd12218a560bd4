/*
 * Builds the indented full-path line shown under the options message: a missing file gets the line
 * end after the path, a loaded or not-understood file gets it before the path, and an unreadable
 * one gets empty text.
 */
#include "shell/options_path_line.h"

namespace ordwell {

std::string options_path_line(OptionsFileStatus status, const std::string& full_path) {
  switch (status) {
    case OptionsFileStatus::kMissing:
      return "  " + full_path + "\r\n";
    case OptionsFileStatus::kUnreadable:
      return std::string();
    case OptionsFileStatus::kLoaded:
    case OptionsFileStatus::kNotUnderstood:
      break;
  }
  return "\r\n  " + full_path;
}

}  // namespace ordwell
