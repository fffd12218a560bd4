#include "shell/command_line.h"

#include <cstring>

namespace ordwell {
namespace {

// One argument starting at `start`. Sets *rest to the byte that follows it
// (the separator before the next argument), or nullptr when the argument
// ran to the end of the line.
std::string read_argument(const char* start, const char** rest) {
  if (*start == '"') {
    const char* first = start + 1;
    const char* close = std::strchr(first, '"');
    if (close == nullptr) {
      *rest = nullptr;
      return std::string(first);
    }
    *rest = close + 1;
    return std::string(first, close);
  }
  // Bare: ends at a blank, a tab or the end of the line. Every other byte
  // belongs to the argument, so UTF-8 letters (0x80 and up) stay in it.
  const char* end = start;
  while (*end != '\0' && *end != ' ' && *end != '\t') ++end;
  *rest = (*end == '\0') ? nullptr : end;
  return std::string(start, end);
}

}  // namespace

CommandLineArgs parse_command_line(const char* command_line) {
  CommandLineArgs args;
  if (command_line == nullptr || *command_line == '\0') return args;

  // A quoted program path ends at the next double quote. One typed
  // unquoted at a command prompt ends, as Windows reads it, at the first
  // blank or tab.
  const char* separator = nullptr;  // the byte after the program path
  if (*command_line == '"') {
    const char* work = command_line + 1;
    const char* close = std::strchr(work, '"');
    if (close == nullptr) {
      args.program_path = work;
      return args;
    }
    args.program_path.assign(work, close);
    separator = close + 1;
  } else {
    separator = command_line + std::strcspn(command_line, " \t");
    args.program_path.assign(command_line, separator);
  }
  if (*separator == '\0') return args;

  const char* rest = nullptr;
  args.input = read_argument(separator + 1, &rest);
  args.has_input = true;

  // No second argument when the first ran to the end, or when the line ends
  // at or right after the separator.
  if (rest == nullptr || *rest == '\0' || rest[1] == '\0') return args;
  const char* ignored = nullptr;
  args.output = read_argument(rest + 1, &ignored);
  args.has_output = true;
  return args;
}

}  // namespace ordwell
