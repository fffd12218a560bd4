// The command line of ordwell-cli, taken apart.
#pragma once

#include <string>
#include <vector>

#include "cli/diff_colour.h"
#include "runs/stream_names.h"

namespace ordwell {

struct CliArguments {
  bool help = false;
  bool version = false;
  bool quiet = false;
  bool report = false;
  bool in_place = false;
  bool compare = false;
  bool check = false;  // --check: say which FILEs would change, write nothing
  bool diff = false;   // --diff: print how each FILE would change, write nothing
  bool lint = false;   // --lint[=GAME]: print the game checks of each FILE, write nothing
  std::string lint_game;  // "" when the file decides
  bool list = false;   // -l/--list: print the names of FILEs that would change
  ColourChoice colour = ColourChoice::kAuto;  // --color=WHEN
  bool save_options = false;
  bool has_options_file = false;
  std::string options_file;
  bool has_output = false;
  std::string output;              // -o OUTPUT, as given ("-": standard output)
  std::vector<std::string> files;  // every FILE, as given (wildcards expanded)
  // --stdin-filename NAME: standard input's name in notes and headers (an
  // editor pipes the buffer of NAME); "" for "<stdin>".
  std::string stdin_name;
  std::string game;        // --game NAME, lower-cased ("" when not given)
  bool game_help = false;  // --game help: list the names and exit
  // Set when the command line cannot be used: why, in a few words.
  std::string error;
};

// One word of the command line. On Windows no shell expands "*.cfg", so the
// program does it for FILE words, as the C runtime's wildcard option would;
// has_wildcards is set when the word holds a "*" or "?" outside quotes.
struct CommandWord {
  std::string text;
  bool has_wildcards = false;
};

// Turns a FILE pattern into the names it matches (in their order of use),
// or the pattern itself when nothing matches.
class WildcardExpander {
 public:
  virtual ~WildcardExpander() = default;
  virtual std::vector<std::string> expand(const std::string& pattern) const = 0;
};

// How input is named in headers and notes: --stdin-filename's NAME for
// "-" when given, else "<stdin>" for "-", else input itself.
std::string shown_input_name(const CliArguments& cli, const std::string& input);

// words: the arguments after the program name. Options and files may come
// in any order; "--" ends the options; short options combine ("-qi").
// FILE words with wildcards go through expander when there is one.
CliArguments parse_arguments(const std::vector<CommandWord>& words,
                             const WildcardExpander* expander);
// The same for words that hold no wildcards to expand (Unix shells have
// expanded them already).
CliArguments parse_arguments(const std::vector<std::string>& args);

}  // namespace ordwell
