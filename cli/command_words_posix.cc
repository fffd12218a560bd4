/*
 * Copies argv past the program name as words, none marked as having wildcards.
 */
#include "cli/command_words.h"

namespace ordwell {

std::vector<CommandWord> command_words(int argc, char** argv) {
  std::vector<CommandWord> words;
  for (int i = 1; i < argc; ++i) words.push_back(CommandWord{argv[i], false});
  return words;
}

}  // namespace ordwell
