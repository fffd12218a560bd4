#include "cli/arguments.h"

#include <algorithm>

namespace ordwell {
namespace {

// "--name=value": true, with value set.
bool inline_value(const std::string& arg, const std::string& long_name, std::string& value) {
  const std::string prefix = long_name + "=";
  if (arg.compare(0, prefix.size(), prefix) != 0) return false;
  value = arg.substr(prefix.size());
  return true;
}

// The combinations that cannot work, checked once every argument is known.
std::string check_combination(const CliArguments& a) {
  const auto streams = std::count(a.files.begin(), a.files.end(), std::string(kStreamName));
  if (a.compare) {
    if (a.has_output || a.in_place || a.save_options || a.check || a.diff) {
      return "--compare cannot be used with -o, --in-place, --save-options, --check or --diff";
    }
    if (a.files.size() != 2) return "--compare needs two FILEs";
  }
  if ((a.check || a.diff) && (a.has_output || a.in_place || a.save_options)) {
    return "--check and --diff write nothing: they cannot be used with -o, --in-place or "
           "--save-options";
  }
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
    for (std::string& name : expander_->expand(word.text)) result_.files.push_back(std::move(name));
  }

  // The next word as the value of option, or false (with the error set).
  bool take_value(const std::string& option, const char* what, std::string& value) {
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
    } else if (arg == "--save-options") {
      r.save_options = true;
    } else if (arg == "--options") {
      if (take_value(arg, "a FILE", value)) set_options_file(value);
    } else if (inline_value(arg, "--options", value)) {
      set_options_file(value);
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
    for (std::size_t i = 1; i < arg.size(); ++i) {
      const char letter = arg[i];
      if (letter == 'h') {
        result_.help = true;
      } else if (letter == 'q') {
        result_.quiet = true;
      } else if (letter == 'i') {
        result_.in_place = true;
      } else if (letter == 'o') {
        std::string value;
        if (i + 1 < arg.size()) {
          set_output(arg.substr(i + 1));
        } else if (take_value("-o", "an OUTPUT", value)) {
          set_output(value);
        }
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
  std::size_t next_ = 0;
  bool options_ended_ = false;
};

}  // namespace

CliArguments parse_arguments(const std::vector<CommandWord>& words,
                             const WildcardExpander* expander) {
  CliArguments result = ArgumentReader(words, expander).read();
  if (result.error.empty() && !result.help && !result.version) {
    result.error = check_combination(result);
  }
  return result;
}

CliArguments parse_arguments(const std::vector<std::string>& args) {
  std::vector<CommandWord> words;
  words.reserve(args.size());
  for (const std::string& arg : args) words.push_back(CommandWord{arg, false});
  return parse_arguments(words, nullptr);
}

}  // namespace ordwell
