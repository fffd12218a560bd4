/*
 * Models how a game's console executes a config. rules_for picks the parsing rules of each game,
 * split_commands cuts the text into commands, tokenize cuts each command into words, and
 * Console::execute applies each command to a ConsoleState of binds, cvars, aliases and other
 * commands run. exec_config is the entry point and refuses a config that reaches the game's buffer
 * size, setting ran to false. States are compared with operator==, and difference describes a
 * mismatch. read_command_names loads each game's known command names from a list file.
 */
#include "tests/support/console_model.h"

#include <algorithm>
#include <fstream>
#include <sstream>


namespace ordwell_test {
namespace {

// kLower and kFold act the same in key_id: both lower a one-character key name, while kKeep leaves
// its case.
enum class KeyCase { kKeep, kLower, kFold };
// kJoin takes every word after the name, joined by single spaces; kSecondWord takes only the first
// word after the name.
enum class SetValue { kJoin, kSecondWord };
enum class WordComment {
  kWordStart,   // "//" only where a word starts (Quake 1 and 2)
  kEndsWord,    // "//" also ends a bare word (Quake 3 family)
  kAfterBlank,  // only at the start or after a blank (DarkPlaces, Xash3D)
};

// The defaults hold for every game unless rules_for changes that field in the game's case.
struct Rules {
  bool semicolon_in_comment_splits = false;
  bool cr_splits = true;
  bool star_comments = false;
  bool slash_comment_in_split = false;  // "//" outside quotes ends splitting
  WordComment word_comment = WordComment::kEndsWord;
  bool protocol_slashes = false;  // "x://" is no comment (ET and its ports)
  bool high_bytes_blank = true;
  bool escapes = false;  // \" inside quotes
  bool cvar_case_ignored = true;
  KeyCase one_char_key = KeyCase::kKeep;
  std::vector<std::string> set_words;  // of "set", "seta", "sets", "setu", "setau", "setas"
  SetValue set_value = SetValue::kJoin;
  SetValue bare_value = SetValue::kSecondWord;
  bool seta_exact = false;  // seta needs exactly three words
  bool quake2_flags = false;
  bool bind_two_or_three_words = false;
  bool has_alias = false;
  bool has_unaliasall = false;
  // exec_config refuses a config whose size is at least this many bytes.
  std::size_t buffer = 0;  // 0: no limit that a config reaches
};

const std::vector<std::string> kQ3Words = {"set", "seta", "sets", "setu"};

Rules rules_for(Game game) {
  Rules r;
  switch (game) {
    case Game::kQuake1:
      r.semicolon_in_comment_splits = true;
      r.cr_splits = false;
      r.word_comment = WordComment::kWordStart;
      r.cvar_case_ignored = false;
      r.bind_two_or_three_words = true;
      r.has_alias = true;
      r.buffer = 8192;
      break;
    case Game::kQuakeWorld:
      r.cr_splits = false;
      r.slash_comment_in_split = true;
      r.word_comment = WordComment::kWordStart;
      r.set_words = {"set"};
      r.set_value = SetValue::kSecondWord;
      r.bare_value = SetValue::kJoin;
      r.has_alias = true;
      r.has_unaliasall = true;
      break;
    case Game::kQuake2:
    case Game::kYamagi:
      r.semicolon_in_comment_splits = true;
      r.cr_splits = false;
      r.word_comment = WordComment::kWordStart;
      r.cvar_case_ignored = false;
      r.set_words = {"set"};
      r.set_value = SetValue::kSecondWord;
      r.quake2_flags = true;
      r.has_alias = true;
      // Quake 2 gets 8192 bytes and Yamagi 32768; every other rule is the same for both.
      r.buffer = game == Game::kQuake2 ? 8192 : 32768;
      break;
    case Game::kQuake3:
    case Game::kRtcw:
      r.semicolon_in_comment_splits = true;
      r.set_words = kQ3Words;
      r.seta_exact = true;
      r.buffer = 16384;
      if (game == Game::kRtcw) r.set_value = SetValue::kSecondWord;
      break;
    case Game::kEt:
      r.semicolon_in_comment_splits = true;
      r.protocol_slashes = true;
      r.one_char_key = KeyCase::kLower;
      r.set_words = kQ3Words;
      r.set_value = SetValue::kSecondWord;
      break;
    case Game::kIoquake3:
    case Game::kEtLegacy:
    case Game::kJediAcademy:
    case Game::kQuakeLive:
    case Game::kCallOfDuty:
      r.star_comments = true;
      r.slash_comment_in_split = true;
      r.protocol_slashes = true;
      r.set_words = kQ3Words;
      r.bare_value = SetValue::kJoin;
      // Jedi Academy folds one-character keys, Call of Duty keeps their case, and the other three
      // lower them.
      r.one_char_key = game == Game::kJediAcademy ? KeyCase::kFold
                       : game == Game::kCallOfDuty ? KeyCase::kKeep
                                                   : KeyCase::kLower;
      r.high_bytes_blank = game != Game::kJediAcademy;
      // Within this group, only Quake Live reads alias, unalias and unaliasall.
      r.has_alias = r.has_unaliasall = game == Game::kQuakeLive;
      break;
    case Game::kHalfLife:
      r.word_comment = WordComment::kAfterBlank;
      r.escapes = true;
      r.set_words = {"set"};
      r.set_value = SetValue::kSecondWord;
      r.has_alias = true;
      r.buffer = 32768;
      break;
    case Game::kDarkPlaces:
      r.word_comment = WordComment::kAfterBlank;
      r.escapes = true;
      r.cvar_case_ignored = false;
      r.one_char_key = KeyCase::kLower;
      r.set_words = {"set", "seta"};
      r.set_value = SetValue::kSecondWord;
      r.bind_two_or_three_words = true;
      r.has_alias = true;
      break;
    case Game::kWarsow:
      r.semicolon_in_comment_splits = true;
      r.cr_splits = false;
      r.set_words = {"set", "seta", "sets", "setu", "setau", "setas"};
      r.set_value = SetValue::kSecondWord;
      r.has_alias = r.has_unaliasall = true;
      break;
  }
  return r;
}

// Only ASCII letters are lowered; bytes of 0x80 and above stay as they are.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
std::string lowered(std::string s) {
  for (char& c : s) c = lower(c);
  return s;
}

// NUL is never blank. High bytes count as blank as the game's rule says, and other bytes up to
// space (32) always count.
bool is_blank(char c, const Rules& r) {
  if (c == '\0') return false;
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x80) return r.high_bytes_blank;
  return u <= 32;
}

// The console's command buffer cut into commands (Cbuf_Execute).
std::vector<std::string> split_commands(std::string_view text, const Rules& r) {
  std::vector<std::string> commands;
  std::string current;
  bool quoted = false, slash = false, star = false;
  auto end_command = [&]() {
    commands.push_back(current);
    current.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (star) {
      if (c == '*' && next == '/') {
        star = false;
        ++i;
        end_command();
      }
      continue;
    }
    const bool line_end = c == '\n' || (c == '\r' && r.cr_splits);
    if (line_end) {
      quoted = false;
      slash = false;
      end_command();
      continue;
    }
    // An escaped quote is judged by the single byte before it only.
    if (c == '"' && !(r.escapes && quoted && i > 0 && text[i - 1] == '\\')) quoted = !quoted;
    if (!quoted && !slash) {
      // The slash flag only changes how ';' is treated; the comment's text stays in the command
      // and tokenize drops it.
      if (r.slash_comment_in_split && c == '/' && next == '/') slash = true;
      if (r.star_comments && c == '/' && next == '*') {
        star = true;
        ++i;
        continue;
      }
    }
    if (c == ';' && !quoted && (!slash || r.semicolon_in_comment_splits)) {
      end_command();
      slash = false;
      continue;
    }
    current += c;
  }
  end_command();
  return commands;
}

// One command cut into words (Cmd_TokenizeString / COM_Parse).
std::vector<std::string> tokenize(const std::string& command, const Rules& r) {
  std::vector<std::string> words;
  std::size_t i = 0;
  const std::size_t n = command.size();
  while (i < n) {
    while (i < n && (is_blank(command[i], r) || command[i] == '\r')) ++i;
    if (i >= n) break;
    const bool after_blank = i == 0 || is_blank(command[i - 1], r);
    // For kAfterBlank, "//" right after a quoted word, as in "x"//y, does not start a comment and
    // becomes a word.
    if (command[i] == '/' && i + 1 < n && command[i + 1] == '/') {
      if (r.word_comment != WordComment::kAfterBlank || after_blank) break;
    }
    if (r.star_comments && command[i] == '/' && i + 1 < n && command[i + 1] == '*') {
      const std::size_t close = command.find("*/", i + 2);
      if (close == std::string::npos) break;
      i = close + 2;
      continue;
    }
    std::string word;
    // A quoted word without a closing quote runs to the end of the command; an empty pair of
    // quotes still gives an empty word.
    if (command[i] == '"') {
      ++i;
      while (i < n && command[i] != '"') {
        if (r.escapes && command[i] == '\\' && i + 1 < n && command[i + 1] == '"') ++i;
        word += command[i++];
      }
      if (i < n) ++i;
      words.push_back(word);
      continue;
    }
    while (i < n && !is_blank(command[i], r)) {
      if (r.word_comment == WordComment::kEndsWord) {
        if (command[i] == '"') break;
        if (command[i] == '/' && i + 1 < n && command[i + 1] == '/') {
          const bool protocol = r.protocol_slashes && i >= 1 && command[i - 1] == ':';
          if (!protocol) break;
        }
        if (r.star_comments && command[i] == '/' && i + 1 < n && command[i + 1] == '*') break;
      }
      word += command[i++];
    }
    words.push_back(word);
  }
  return words;
}

// Words are joined by single spaces, which evens out how the config was spaced.
std::string joined(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (i > from) text += ' ';
    text += words[i];
  }
  return text;
}

// A bind's or alias's text as the words it runs: the same however it was
// spaced or quoted.
std::string as_run(const std::string& text, const Rules& r) {
  // Example: the text "+attack;  echo  hi" splits into two commands and comes out as "+attack;
  // echo hi". Commands without words are skipped.
  std::string out;
  for (const std::string& command : split_commands(text, r)) {
    const std::string words = joined(tokenize(command, r), 0);
    if (words.empty()) continue;
    if (!out.empty()) out += "; ";
    out += words;
  }
  return out;
}

bool is_one_of(const std::string& word, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Words that some engine reads as a setting or a clearing command; in an
// engine without them they are unknown commands, never the bare form.
const std::vector<std::string> kKnownWords = {"set",   "seta",  "sets",  "setu",   "setau", "setas",
                                              "bind",  "unbind", "unbindall", "exec", "alias",
                                              "unalias", "unaliasall", "cvar_restart"};

class Console {
 public:
  // commands_ is a reference, so the CommandNames must outlive the Console; exec_config keeps both
  // within one call.
  Console(Game game, const CommandNames& commands) : r_(rules_for(game)), commands_(commands) {}

  void run(std::string_view text) {
    for (const std::string& command : split_commands(text, r_)) execute(command);
  }
  ConsoleState state;

 private:
  // Names longer than one character are always lowered; only one-character names follow
  // one_char_key.
  std::string key_id(std::string key) const {
    if (key.size() == 1) {
      if (r_.one_char_key == KeyCase::kLower) return lowered(key);
      if (r_.one_char_key == KeyCase::kFold) return lowered(key);
      return key;
    }
    return lowered(key);
  }
  std::string cvar_id(const std::string& name) const {
    return r_.cvar_case_ignored ? lowered(name) : name;
  }

  // The entry is created on first use, and its value is replaced. Flags are OR-ed in, so a later
  // plain set never removes seta's archive flag.
  void set_cvar(const std::string& name, const std::string& value, unsigned flags) {
    CvarState& cvar = state.cvars[cvar_id(name)];
    cvar.value = value;
    cvar.flags |= flags;
  }

  void execute(const std::string& command) {
    const std::vector<std::string> w = tokenize(command, r_);
    if (w.empty()) return;
    const std::string word = lowered(w[0]);

    // Aliases are checked before anything else, so an alias named like a built-in word, such as
    // "bind", is recorded as a command run rather than acted on.
    if (r_.has_alias) {
      const auto alias = state.aliases.find(lowered(w[0]));
      if (alias != state.aliases.end() && alias->second != kRemoved) {
        state.commands.push_back(joined(w, 0));
        return;
      }
    }
    if (word == "bind") {
      // An empty key name is no key.
      if (w.size() < 3 || w[1].empty()) return;
      // In the games that take two or three words, a bind with more words is dropped whole.
      if (r_.bind_two_or_three_words && w.size() > 3) return;
      state.binds[key_id(w[1])] = as_run(joined(w, 2), r_);
      return;
    }
    if (word == "unbind") {
      // Unbinding stores kRemoved instead of erasing the key, so an unbound key differs from one
      // never bound.
      if (w.size() >= 2) state.binds[key_id(w[1])] = kRemoved;
      return;
    }
    if (word == "unbindall") {
      state.binds.clear();
      state.binds_wiped = true;
      return;
    }
    // cvar_restart clears cvars only when the game's list names it; otherwise it falls through and
    // is recorded as a command.
    if (word == "cvar_restart" && is_command(word)) {
      state.cvars.clear();
      state.cvars_restarted = true;
      return;
    }
    if (is_one_of(word, r_.set_words)) {
      set_command(word, w);
      return;
    }
    if (r_.has_alias && word == "alias") {
      if (w.size() < 3) return;
      state.aliases[lowered(w[1])] = as_run(joined(w, 2), r_);
      return;
    }
    if (r_.has_alias && word == "unalias") {
      if (w.size() >= 2) state.aliases[lowered(w[1])] = kRemoved;
      return;
    }
    if (r_.has_unaliasall && word == "unaliasall") {
      state.aliases.clear();
      state.aliases_wiped = true;
      return;
    }
    if (word == "exec") {
      // exec runs the one file it names; more words are not read.
      if (w.size() >= 2 && !w[1].empty()) state.commands.push_back("exec " + w[1]);
      return;
    }
    // Listed commands, +/- actions and every word in kKnownWords are recorded by their words, not
    // applied.
    if (is_command(word) || w[0][0] == '+' || w[0][0] == '-' ||
        is_one_of(word, kKnownWords)) {
      state.commands.push_back(joined(w, 0));
      return;
    }
    // The bare form: an existing variable takes the value.
    if (w.size() < 2) return;
    // Example: "name my player" sets name to "my player" under kJoin and to "my" under
    // kSecondWord. It adds no flags, and any flags the cvar has are kept.
    set_cvar(w[0], r_.bare_value == SetValue::kJoin ? joined(w, 1) : w[1], 0);
  }

  bool is_command(const std::string& word) const { return commands_.count(word) != 0; }

  // Fewer than three words do nothing. Under seta_exact, a seta needs exactly three words, and
  // "set" always joins its value, so in RTCW "set n a b" gives "a b" but "sets n a b" gives "a".
  // In Quake 2, a fourth word of "u" or "s" adds a flag.
  void set_command(const std::string& word, const std::vector<std::string>& w) {
    if (w.size() < 3) return;
    unsigned flags = 0;
    if (word == "seta") flags = kArchive;
    if (word == "sets") flags = kServerInfo;
    if (word == "setu") flags = kUserInfo;
    if (word == "setau") flags = kArchive | kUserInfo;
    if (word == "setas") flags = kArchive | kServerInfo;
    if (word == "seta" && r_.seta_exact && w.size() != 3) return;
    std::string value = w[2];
    if (r_.set_value == SetValue::kJoin || (word == "set" && r_.seta_exact)) value = joined(w, 2);
    if (r_.quake2_flags && w.size() == 4) {
      if (w[3] == "u") flags |= kUserInfo;
      if (w[3] == "s") flags |= kServerInfo;
    }
    set_cvar(w[1], value, flags);
  }

  Rules r_;
  const CommandNames& commands_;
};

}  // namespace

const char* game_name(Game game) {
  static const char* const kNames[] = {"Quake 1", "QuakeWorld (ezQuake)", "Quake 2", "Yamagi Quake II",
                                       "Quake 3 1.32", "ioquake3", "RTCW", "Enemy Territory",
                                       "ET: Legacy", "Jedi Academy (OpenJK)", "Quake Live",
                                       "Call of Duty", "Half-Life (Xash3D)", "DarkPlaces", "Warsow"};
  // The array is indexed by the enum's value, so its order must follow Game's.
  return kNames[static_cast<int>(game)];
}

bool ConsoleState::operator==(const ConsoleState& o) const {
  // ran is compared too, so a refused config never equals one that ran.
  return binds == o.binds && cvars == o.cvars && aliases == o.aliases && commands == o.commands &&
         binds_wiped == o.binds_wiped && aliases_wiped == o.aliases_wiped &&
         cvars_restarted == o.cvars_restarted && ran == o.ran;
}

// Map entries are shown both ways, with "(none)" for a missing side, and commands are compared by
// position. This compares the same fields as operator==, so equal states print nothing.
std::string ConsoleState::difference(const ConsoleState& o) const {
  std::ostringstream out;
  auto maps = [&out](const char* what, const auto& a, const auto& b, auto show) {
    for (const auto& [key, value] : a) {
      const auto other = b.find(key);
      if (other == b.end()) {
        out << what << " " << key << ": " << show(value) << " -> (none)\n";
      } else if (!(other->second == value)) {
        out << what << " " << key << ": " << show(value) << " -> " << show(other->second) << "\n";
      }
    }
    for (const auto& [key, value] : b) {
      if (a.find(key) == a.end()) out << what << " " << key << ": (none) -> " << show(value) << "\n";
    }
  };
  auto text = [](const std::string& s) { return "\"" + s + "\""; };
  auto cvar = [](const CvarState& c) { return "\"" + c.value + "\" flags " + std::to_string(c.flags); };
  maps("bind", binds, o.binds, text);
  maps("cvar", cvars, o.cvars, cvar);
  maps("alias", aliases, o.aliases, text);
  if (commands != o.commands) {
    out << "commands differ:\n";
    const std::size_t n = std::max(commands.size(), o.commands.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::string a = i < commands.size() ? commands[i] : "(none)";
      const std::string b = i < o.commands.size() ? o.commands[i] : "(none)";
      if (a != b) out << "  #" << i << ": " << a << " -> " << b << "\n";
    }
  }
  if (binds_wiped != o.binds_wiped) out << "unbindall: " << binds_wiped << " -> " << o.binds_wiped << "\n";
  if (aliases_wiped != o.aliases_wiped) out << "unaliasall: " << aliases_wiped << " -> " << o.aliases_wiped << "\n";
  if (cvars_restarted != o.cvars_restarted) out << "cvar_restart: " << cvars_restarted << " -> " << o.cvars_restarted << "\n";
  if (ran != o.ran) out << "ran: " << ran << " -> " << o.ran << "\n";
  return out.str();
}

ConsoleState exec_config(std::string_view config, Game game, const CommandNames& commands,
                         bool ignore_buffer) {
  Console console(game, commands);
  const Rules rules = rules_for(game);
  // Example: with Quake 3's 16384, a 16384-byte config is refused and a 16383-byte one runs.
  // ignore_buffer skips the check.
  if (!ignore_buffer && rules.buffer != 0 && config.size() >= rules.buffer) {
    console.state.ran = false;
    return console.state;
  }
  console.run(config);
  return console.state;
}

const char* command_list_name(Game game) {
  switch (game) {
    case Game::kQuake1:
      return "q1";
    case Game::kQuakeWorld:
      return "ezquake";
    case Game::kQuake2:
      return "q2";
    case Game::kYamagi:
      return "yq2";
    case Game::kQuake3:
      return "q3";
    case Game::kRtcw:
      return "rtcw";
    case Game::kEt:
      return "et";
    case Game::kEtLegacy:
      return "etl";
    case Game::kJediAcademy:
      return "ojk";
    case Game::kHalfLife:
      return "xash";
    case Game::kDarkPlaces:
      return "dp";
    case Game::kWarsow:
      return "wsw";
    case Game::kIoquake3:
    case Game::kQuakeLive:
    case Game::kCallOfDuty:
      // ioquake3, Quake Live and Call of Duty share one command list.
      return "ioq3";
  }
  return "ioq3";
}

CommandNames read_command_names(const std::string& dir, Game game) {
  CommandNames names;
  // A missing list file gives an empty set, with no error. Then is_command is false for every
  // word, so cvar_restart is only recorded as a command.
  std::ifstream in(dir + "/" + command_list_name(game) + ".txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Names are lowered to match execute, which looks up the lowered first word.
    names.insert(lowered(line));
  }
  return names;
}

}  // namespace ordwell_test
