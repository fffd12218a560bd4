/*
 * Turns the words after the program name into a CliArguments in one pass, then rejects
 * combinations that cannot work. ArgumentReader walks the words with a shared index and sorts each
 * one into a file, the "--" end marker, a long option or a cluster of short options. An option
 * that takes a value reads the next word through the same index, and the first error stops the
 * walk. parse_arguments then runs check_combination unless help, the version or the game list was
 * asked for. The string-vector overload marks no word as a wildcard, so nothing is expanded.
 */
#include "cli/arguments.h"

#include <algorithm>

#include "common/text.h"
#include "games/game_choice.h"

namespace ordwell {
namespace {

// "--name=value": true, with value set.
bool inline_value(const std::string& arg, const std::string& long_name, std::string& value) {
  // "--lint" alone does not start with "--lint=", so it never matches here; "--output=" does
  // match, with an empty value.
  const std::string prefix = long_name + "=";
  if (arg.compare(0, prefix.size(), prefix) != 0) return false;
  value = arg.substr(prefix.size());
  return true;
}

// The combinations that cannot work, checked once every argument is known.
std::string check_combination(const CliArguments& a) {
  // Counts the words equal to the stream name, "-"; a repeated "-" is reported further down.
  const auto streams = std::count(a.files.begin(), a.files.end(), std::string(kStreamName));
  if (a.compare) {
    // The --compare checks come first, so their message wins when --compare is also mixed with
    // other modes.
    if (a.has_output || a.in_place || a.save_options || a.check || a.diff || a.list) {
      return "--compare cannot be used with -o, --in-place, --save-options, --check, --diff "
             "or --list";
    }
    if (a.files.size() != 2) return "--compare needs two FILEs";
  }
  if ((a.check || a.diff || a.list) && (a.has_output || a.in_place || a.save_options)) {
    return "--check, --diff and --list write nothing: they cannot be used with -o, "
           "--in-place or --save-options";
  }
  if (a.lint &&
      (a.has_output || a.in_place || a.save_options || a.check || a.diff || a.list || a.compare)) {
    return "--lint writes nothing: it cannot be used with -o, --in-place, --save-options, --check, "
           "--diff, --list or --compare";
  }
  // --save-options alone needs no FILE; every other run does.
  if (a.files.empty() && !a.save_options) return "missing FILE";
  if (streams > 1) return "'-' can be given only once";
  if (a.in_place && a.has_output) return "-o and --in-place cannot be used together";
  if (a.in_place && streams > 0) return "--in-place needs files, not '-'";
  if (a.has_output && a.files.size() != 1) return "-o needs exactly one FILE";
  // An empty name (-o "$unset") is no file: it would quietly write the
  // a_ file instead.
  if (a.has_output && a.output.empty()) return "-o needs an OUTPUT that is not empty";
  return std::string();
}

// Walks the words once, filling a CliArguments.
class ArgumentReader {
 public:
  ArgumentReader(const std::vector<CommandWord>& words, const WildcardExpander* expander)
      : words_(words), expander_(expander) {}

  CliArguments read() {
    // next_ is advanced before the word is handled, so take_value reads the word after the option;
    // the loop ends at the first error and leaves later words unread.
    for (next_ = 0; next_ < words_.size() && result_.error.empty();) {
      const CommandWord& word = words_[next_++];
      const std::string& arg = word.text;
      // "-" alone is a file name to most tools: standard input here.
      if (options_ended_ || arg.size() < 2 || arg[0] != '-') {
        add_file(word);
      } else if (arg == "--") {
        options_ended_ = true;
      } else if (arg[1] == '-') {
        long_option(arg);
      } else {
        short_options(arg);
      }
    }
    return result_;
  }

 private:
  void add_file(const CommandWord& word) {
    if (!word.has_wildcards || expander_ == nullptr) {
      result_.files.push_back(word.text);
      return;
    }
    // The expanded names are moved into files in the order the expander returns them.
    for (std::string& name : expander_->expand(word.text)) result_.files.push_back(std::move(name));
  }

  // The next word as the value of option, or false (with the error set).
  bool take_value(const std::string& option, const char* what, std::string& value) {
    // An option that ends the command line, such as a final "--output", sets "--output needs an
    // OUTPUT".
    if (next_ >= words_.size()) {
      result_.error = option + " needs " + what;
      return false;
    }
    value = words_[next_++].text;
    return true;
  }

  void set_output(const std::string& value) {
    result_.has_output = true;
    result_.output = value;
  }

  void set_options_file(const std::string& value) {
    result_.has_options_file = true;
    result_.options_file = value;
  }

  void set_game(std::string value) {
    // The value is lower-cased first, so "--game HELP" lists the games and the stored name is
    // lower-case.
    for (char& c : value) c = ascii_lower(c);
    if (value == "help") {
      result_.game_help = true;
    } else if (is_game_setting(value)) {
      result_.game = value;
    } else {
      result_.error = "unknown game '" + value + "'; the games are: " + game_setting_names();
    }
  }

  void long_option(const std::string& arg) {
    std::string value;
    CliArguments& r = result_;
    if (arg == "--help") {
      r.help = true;
    } else if (arg == "--version") {
      r.version = true;
    } else if (arg == "--quiet") {
      r.quiet = true;
    } else if (arg == "--report") {
      r.report = true;
    } else if (arg == "--in-place") {
      r.in_place = true;
    } else if (arg == "--compare") {
      r.compare = true;
    } else if (arg == "--check") {
      r.check = true;
    } else if (arg == "--diff") {
      r.diff = true;
    } else if (arg == "--lint") {
      r.lint = true;
    } else if (inline_value(arg, "--lint", value)) {
      r.lint = true;
      r.lint_game = value;
      if (!is_game_setting(value)) r.error = "unknown game '" + value + "' (" + game_setting_names() + ")";
    } else if (arg == "--list") {
      r.list = true;
    } else if (arg == "--color" || arg == "--colour") {
      // As ls and grep take it: colour wherever the output goes.
      r.colour = ColourChoice::kAlways;
    } else if (inline_value(arg, "--color", value) || inline_value(arg, "--colour", value)) {
      if (!parse_colour_choice(value, r.colour)) {
        r.error = "--color takes auto, always or never, not '" + value + "'";
      }
    } else if (arg == "--save-options") {
      r.save_options = true;
    } else if (arg == "--options") {
      if (take_value(arg, "a FILE", value)) set_options_file(value);
    } else if (inline_value(arg, "--options", value)) {
      set_options_file(value);
    } else if (arg == "--stdin-filename") {
      // The value goes straight into stdin_name; when it is missing, the error is set instead.
      take_value(arg, "a NAME", r.stdin_name);
    } else if (inline_value(arg, "--stdin-filename", value)) {
      r.stdin_name = value;
    } else if (arg == "--game") {
      if (take_value(arg, "a NAME (--game help lists them)", value)) set_game(value);
    } else if (inline_value(arg, "--game", value)) {
      set_game(value);
    } else if (arg == "--output") {
      if (take_value(arg, "an OUTPUT", value)) set_output(value);
    } else if (inline_value(arg, "--output", value)) {
      set_output(value);
    } else {
      r.error = "unknown option '" + arg + "'";
    }
  }

  // "-qi" is "-q -i"; "-o" takes the rest of its word ("-oout.cfg") or the
  // next word as OUTPUT, as getopt does.
  void short_options(const std::string& arg) {
    // Letters are read left to right and the flags add up: "-qi" sets quiet and then in_place,
    // while "-qx" stops at x with "unknown option '-x' in '-qx'".
    for (std::size_t i = 1; i < arg.size(); ++i) {
      const char letter = arg[i];
      if (letter == 'h') {
        result_.help = true;
      } else if (letter == 'q') {
        result_.quiet = true;
      } else if (letter == 'i') {
        result_.in_place = true;
      } else if (letter == 'l') {
        result_.list = true;
      } else if (letter == 'o') {
        std::string value;
        if (i + 1 < arg.size()) {
          // "-qoout.cfg" gives OUTPUT "out.cfg"; the next word is taken only when -o ends its
          // word.
          set_output(arg.substr(i + 1));
        } else if (take_value("-o", "an OUTPUT", value)) {
          set_output(value);
        }
        // The rest of the word belonged to -o, so no further letters are read.
        return;
      } else {
        const std::string option = std::string("-") + letter;
        result_.error = "unknown option '" + option + "'";
        if (arg.size() > 2) result_.error += " in '" + arg + "'";
        return;
      }
    }
  }

  const std::vector<CommandWord>& words_;
  const WildcardExpander* expander_;
  CliArguments result_;
  // Index of the next word to read, shared by read and take_value.
  std::size_t next_ = 0;
  // Set by "--" and never cleared.
  bool options_ended_ = false;
};

}  // namespace

CliArguments parse_arguments(const std::vector<CommandWord>& words,
                             const WildcardExpander* expander) {
  CliArguments result = ArgumentReader(words, expander).read();
  // A request for help, the version or the game list skips the combination check, so "--help"
  // alone does not give "missing FILE".
  if (result.error.empty() && !result.help && !result.version && !result.game_help) {
    result.error = check_combination(result);
  }
  return result;
}

std::string shown_input_name(const CliArguments& cli, const std::string& input) {
  // Only "-" takes the --stdin-filename name; every other input goes through input_display_name.
  if (input == kStreamName && !cli.stdin_name.empty()) return cli.stdin_name;
  return input_display_name(input);
}

CliArguments parse_arguments(const std::vector<std::string>& args) {
  std::vector<CommandWord> words;
  words.reserve(args.size());
  for (const std::string& arg : args) words.push_back(CommandWord{arg, false});
  return parse_arguments(words, nullptr);
}

}  // namespace ordwell
