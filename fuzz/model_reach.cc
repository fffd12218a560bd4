#include "fuzz/model_reach.h"

#include <cctype>
#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "games/console_commands.h"
#include "fuzz/model_text.h"

namespace fuzz {
namespace {

bool blank(char c) { return static_cast<signed char>(c) <= 32; }

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A bind of an upper-case letter: one key with the lower-case letter in
// ioquake3, another key in id's engines and Call of Duty, so Ordwell keeps
// its case and the two readings part.
bool binds_an_upper_case_letter(const std::string& low, const std::string& text) {
  for (std::size_t at = low.find("bind"); at != std::string::npos; at = low.find("bind", at + 1)) {
    std::size_t key = at + 4;
    if (key >= text.size()) break;
    while (key < text.size() && text[key] != '\n' && text[key] != '\r' && blank(text[key])) ++key;
    if (key < text.size() && text[key] == '"') ++key;
    if (key >= text.size() || text[key] < 'A' || text[key] > 'Z') continue;
    const char after = key + 1 < text.size() ? text[key + 1] : ' ';
    if (blank(after) || after == '"') return true;
  }
  return false;
}

// "alias bind x": whether a later "bind k v" then calls the alias or binds a
// key depends on the engine (Quake, Quake 2 and DarkPlaces run the command,
// Xash3D and the model the alias); Ordwell keeps it a bind.
bool defines_an_alias_named_like_a_command(const std::string& low) {
  static const char* const kOwnWords[] = {"bind",  "unbind",  "unbindall",  "set",          "seta", "sets",
                                          "setu",  "exec",    "alias",      "unalias",      "unaliasall",
                                          "cvar_restart"};
  for (std::size_t at = low.find("alias"); at != std::string::npos; at = low.find("alias", at + 1)) {
    std::size_t i = at + 5;
    while (i < low.size() && blank(low[i])) ++i;
    if (i < low.size() && low[i] == '"') ++i;
    std::size_t end = i;
    while (end < low.size() && !blank(low[end]) && low[end] != '"' && low[end] != ';') ++end;
    const std::string_view name(low.data() + i, end - i);
    for (const char* word : kOwnWords) {
      if (name == word) return true;
    }
  }
  return false;
}

// A quote opening inside a word, or a "//" that does not start a word.
bool line_outside_the_model(const std::string& line) {
  if (line.size() > kMaxModelLine) return true;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"' && !quoted && i > 0 && line[i - 1] != '"' && !blank(line[i - 1])) return true;
    if (line[i] == '"') quoted = !quoted;
  }
  quoted = false;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') quoted = !quoted;
    if (quoted || c != '/' || line[i + 1] != '/') continue;
    const char before = i == 0 ? ' ' : line[i - 1];
    return !(blank(before) || before == '"');
  }
  return false;
}

// The words of each command of a line, quotes taken off: a line cut at
// every ";" outside quotes, a word ending at a blank or a quote. Close
// enough to the games' reading to tell a command's first two words.
std::vector<std::vector<std::string>> rough_commands(const std::string& line) {
  std::vector<std::vector<std::string>> commands(1);
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (blank(c)) {
      ++i;
    } else if (c == ';') {
      commands.emplace_back();
      ++i;
    } else if (c == '"') {
      const std::size_t close = line.find('"', i + 1);
      const std::size_t end = close == std::string::npos ? line.size() : close;
      commands.back().push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      std::size_t end = i;
      while (end < line.size() && !blank(line[end]) && line[end] != '"' && line[end] != ';') ++end;
      commands.back().push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return commands;
}

bool all_blank(const std::string& word) {
  for (char c : word) {
    if (!blank(c)) return false;
  }
  return true;
}

std::string lowered(std::string word) {
  for (char& c : word) c = lower(c);
  return word;
}

bool is_set_word(const std::string& lowered_word) {
  return lowered_word == "set" || lowered_word == "seta" || lowered_word == "sets" || lowered_word == "setu";
}

// The words that name what they set or clear: a variable, an alias, a key.
bool is_naming_word(const std::string& word) {
  const std::string low = lowered(word);
  return is_set_word(low) || low == "alias" || low == "bind" || low == "unalias" || low == "unbind";
}

// A setting without a name: a command whose first word is a quoted blank or
// nothing, or such a name after a set word, alias, bind, unalias or unbind.
// Ordwell drops the line; the games create a variable or an alias of that
// name, and the model does so for the bare form as well (and keeps the
// removal of such an alias as its state).
bool sets_something_without_a_name(const std::vector<std::string>& words) {
  if (words.empty()) return false;
  return all_blank(words[0]) || (words.size() >= 2 && is_naming_word(words[0]) && all_blank(words[1]));
}

// A name set by two of seta, sets and setu: the game keeps both flags,
// Ordwell's one line for the name only the later word's.
class FlagWords {
 public:
  // False once a name has met a second flagged word.
  bool add(const std::vector<std::string>& words) {
    if (words.size() < 2) return true;
    const std::string word = lowered(words[0]);
    if (word != "seta" && word != "sets" && word != "setu") return true;
    const auto [at, added] = words_.emplace(lowered(words[1]), word);
    return added || at->second == word;
  }

 private:
  std::map<std::string, std::string> words_;
};

// A call of an alias that a later unalias or unaliasall removes: the game
// ran it, Ordwell drops the call with the definition.
class RemovedAliasCalls {
 public:
  // False once an alias called earlier is removed.
  bool add(const std::vector<std::string>& words) {
    if (words.empty()) return true;
    const std::string word = lowered(words[0]);
    if (word == "alias") {
      if (words.size() >= 2) defined_.insert(lowered(words[1]));
    } else if (word == "unaliasall") {
      return called_.empty();
    } else if (word == "unalias") {
      return words.size() < 2 || called_.count(lowered(words[1])) == 0;
    } else if (defined_.count(word) != 0) {
      called_.insert(word);
    }
    return true;
  }

 private:
  std::set<std::string> defined_;
  std::set<std::string> called_;
};

// Readings where the tidied config does not leave the game's state yet:
// each is Ordwell's to mend, and left out here so that the check goes on
// finding others.
class NotKeptYet {
 public:
  bool add(const std::vector<std::string>& words) {
    return !flag_words_.add(words) || !alias_calls_.add(words);
  }

 private:
  FlagWords flag_words_;
  RemovedAliasCalls alias_calls_;
};

const ordwell_test::CommandNames& command_names() {
  static const ordwell_test::CommandNames names = [] {
    ordwell_test::CommandNames all;
    for (std::size_t i = 0; i < ordwell::kConsoleCommandCount; ++i) all.insert(ordwell::kConsoleCommandNames[i]);
    return all;
  }();
  return names;
}

}  // namespace

bool within_the_model(const std::string& text) {
  if (text.find('\0') != std::string::npos || text.find("/*") != std::string::npos) return false;
  const std::string low = lowered(text);
  if (binds_an_upper_case_letter(low, text)) return false;
  // Warsow's setau / setas: variables to Ordwell, unknown commands to
  // Quake Live, whose order the sorting changes.
  if (low.find("setau") != std::string::npos || low.find("setas") != std::string::npos) return false;
  if (defines_an_alias_named_like_a_command(low)) return false;
  NotKeptYet not_kept_yet;
  for (const std::string& line : model_split_lines(text)) {
    if (line_outside_the_model(line)) return false;
    for (const std::vector<std::string>& words : rough_commands(line)) {
      if (sets_something_without_a_name(words) || not_kept_yet.add(words)) return false;
    }
  }
  return true;
}

ordwell_test::ConsoleState quake_live_state(std::string_view text) {
  return ordwell_test::exec_config(text, ordwell_test::Game::kQuakeLive, command_names(), true);
}

}  // namespace fuzz
