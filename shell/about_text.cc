/*
 * Builds the About dialog's help text by joining a fixed table of text fragments into a caller's
 * buffer, in table order. Adjacent literals that have no comma between them form one fragment. The
 * text is cut to fit the buffer, so it always ends with a terminator.
 */
#include "shell/about_text.h"

#include <cstring>

namespace ordwell {

const char* const kAboutFragments[kAboutFragmentCount] = {
    "Ordwell\r\n",
    "------------------------------------------------------------------------"
    "\r\n\r\n",
    "Written by the Ordwell developers.\r\n",
    "E-mail: ordwell@example.org   Web: https://ordwell.example.org/\r\n\r\n",
    "Thank you for downloading and trying Ordwell.\r\n\r\n",
    "Basically what this program can do is take a messy config that are ",
    "usually made by games such as Quake 1/2/3, Half life, etc and parse ",
    "it outputting a much nicer and much better orginized copy.",
    "Easiest way to see what I mean is to take q3config.cfg (which is very ",
    "ugly looking) and click Generate, then check the output ",
    "a_q3config.cfg. It should be parsed and hopefully you'll like the ",
    "output.\r\n\r\n",
    "HOW-TO-USE: \r\n",
    "Select input file using \"...\" button, or type in the file name, then ",
    "select the output file (if you don't select this a file name will be ",
    "auto-generated using input filename and prefix \"a_\". Now simply click ",
    "\"Generate\" to make the new config. use options to adjust some ",
    "variables to help you achieve the result you are looking for. \r\n\r\n",
    "WHAT IS KEPT: \r\n",
    "Exec'ing the new config leaves the game as the original did. Lines ",
    "are cut at \";\" into commands as the games cut them; set, seta, sets, ",
    "setu (or no word at all) stay as written; other commands such as map, ",
    "echo or vstr are kept as written, in their order, after the settings ",
    "they came after; unbindall only when the config has one; comments stay ",
    "with their settings (Options: Keep comments). The log's Details list ",
    "every line whose effect differs. \r\n\r\n",
    "TROUBLESHOOTING: \r\n",
    "Get a MessageBox saying \"Failed to open cfg_options.txt for write, ",
    "can't save options.\". This is probably caused because you have ",
    "cfg_options.txt set to Read Only. Right click on the file and select ",
    "Property, then uncheck Read only option. If this doesn't help close ",
    "the program and try deleting the file if it already exists, then run ",
    "program again and close it again. The error should go away.\r\n\r\n",
    "If you find any other bugs, please report them by e-mail to "
    "ordwell@example.org.\r\n\r\n",
    "HISTORY:\r\n",
    "2.1: Fixed a bug where the program didn't clear all the extra ",
    "characters read from original config and kept them, therefore messing ",
    "up some of the layout. Added feature so now if you drag in a CFG it ",
    "will auto put it in the edit box for you. \r\n",
    "2.0: Wow, big step. Wrote new interface (ported from Win32 Console to ",
    "Win32 Application with User Interface). Fixed a bug which didn't read ",
    "entire value if no quotes were used (those ugly configs don't get ",
    "worse). \r\n",
    "1.0-1.4: Created the program and fixed some minor bugs, also did some ",
    "tweaking for better performance.\r\n\r\n",
};

// Returns the number of bytes written, not counting the terminator. For example, with size 10 and
// a first fragment of 9 bytes, all 9 are copied, every later fragment copies 0, and the result is
// 9.
std::size_t build_about_text(char* buffer, std::size_t size) {
  // With no room even for the terminator, nothing is written.
  if (size == 0) return 0;
  std::size_t used = 0;
  for (const char* fragment : kAboutFragments) {
    std::size_t length = std::strlen(fragment);
    // used never exceeds size - 1, so this room never wraps below zero. Once the buffer is full,
    // each remaining fragment copies nothing.
    if (length > size - 1 - used) length = size - 1 - used;
    std::memcpy(buffer + used, fragment, length);
    used += length;
  }
  // used is at most size - 1, so the terminator always lands inside the buffer.
  buffer[used] = '\0';
  return used;
}

}  // namespace ordwell
