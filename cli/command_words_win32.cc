/*
 * Ignores argc and argv and splits the process's wide command line, converted to UTF-8.
 */
#include "cli/command_words.h"

#include <windows.h>

#include "platform/utf16_win32.h"

namespace ordwell {

std::vector<CommandWord> command_words(int, char**) {
  return split_windows_command_line(to_utf8(GetCommandLineW()));
}

}  // namespace ordwell
