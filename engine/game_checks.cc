#include "engine/game_checks.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "common/text.h"
#include "common/text_encoding.h"
#include "engine/command_word.h"
#include "engine/line_cutter.h"
#include "engine/scanner.h"

namespace ordwell {
namespace {

constexpr std::string_view kVstr = "vstr";
constexpr std::string_view kBlockOpen = "/*";
constexpr std::string_view kBlockClose = "*/";

// A byte that ends a script variable's name after vstr or "$".
bool ends_name(char c) {
  return is_scanner_blank(c) || c == '\0' || c == ';' || c == '"' || c == '$' || c == '{' || c == '}' ||
         c == '\'';
}

std::string name_key(std::string_view name, bool fold) {
  std::string key(name);
  if (fold) lowercase_ascii(key);
  return key;
}

// The names the file reads back as script variables: the word after every
// "vstr" (in binds and aliases too) and every "$name" / "${name}".
std::unordered_set<std::string> script_variables(std::string_view text, bool fold) {
  std::unordered_set<std::string> names;
  auto add_from = [&](std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && !ends_name(text[end])) ++end;
    if (end > at) names.insert(name_key(text.substr(at, end - at), fold));
  };
  for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$', at + 1)) {
    std::size_t from = at + 1;
    if (from < text.size() && text[from] == '{') ++from;
    add_from(from);
  }
  // "vstr" in any case, standing as a word of its own.
  for (std::size_t at = 0; at + kVstr.size() < text.size(); ++at) {
    if (ascii_lower(text[at]) != 'v' || !equal_ignoring_case(text.substr(at, kVstr.size()), kVstr)) continue;
    if (at > 0 && !ends_name(text[at - 1])) continue;
    std::size_t from = at + kVstr.size();
    if (!is_scanner_blank(text[from])) continue;
    while (from < text.size() && is_scanner_blank(text[from])) ++from;
    add_from(from);
  }
  return names;
}

// A command that sets a cvar: its line, the name and the value.
struct SetLine {
  uint32_t line;
  std::string_view text;
  std::string name;
  std::string value;
};

// What a config sets, read once for every table it is checked against.
class ConfigReading {
 public:
  explicit ConfigReading(std::string_view text) : text_(text) {}

  void read() {
    uint32_t number = 0;
    std::size_t start = 0;
    // The next CR and LF, each looked for again only once passed.
    auto next_of = [this](char c, std::size_t from) {
      const std::size_t at = text_.find(c, from);
      return at == std::string_view::npos ? text_.size() : at;
    };
    std::size_t next_cr = next_of('\r', 0);
    std::size_t next_lf = next_of('\n', 0);
    while (start < text_.size()) {
      if (next_cr < start) next_cr = next_of('\r', start);
      if (next_lf < start) next_lf = next_of('\n', start);
      std::size_t end = std::min(next_cr, next_lf);
      std::string_view line = text_.substr(start, end - start);
      // The games' text ends at a NUL byte.
      const void* nul = std::memchr(line.data(), '\0', line.size());
      if (nul != nullptr) line = line.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - line.data()));
      read_line(line, ++number);
      if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++end;
      start = end + 1;
    }
  }

  std::string_view text() const { return text_; }
  const std::vector<SetLine>& sets() const { return sets_; }
  // Lower-cased names of the aliases the file defines.
  const std::unordered_set<std::string>& aliases() const { return aliases_; }
  // Command words that are no set word, each once, for the tables that
  // have a cvar of that name (some other engine's command).
  const std::vector<SetLine>& other_words() const { return others_; }

 private:
  // A /* */ block standing at the start of a line hides the line up to its
  // end, as in the conversion; what follows the block on its last line is
  // read.
  bool skip_block(std::string_view& line) {
    std::string_view text = trim_ascii_blanks(line);
    if (!in_block_) {
      if (text.substr(0, kBlockOpen.size()) != kBlockOpen) return false;
      if (text_.find(kBlockClose, static_cast<std::size_t>(text.data() - text_.data()) + kBlockOpen.size()) ==
          std::string_view::npos) {
        return false;  // a "/*" that nothing closes is no comment
      }
      in_block_ = true;
      text.remove_prefix(kBlockOpen.size());
    }
    const std::size_t close = text.find(kBlockClose);
    if (close == std::string_view::npos) return true;
    in_block_ = false;
    line = text.substr(close + kBlockClose.size());
    return false;
  }

  void read_line(std::string_view line, uint32_t number) {
    if (skip_block(line)) return;
    cut_line(line, cut_);
    for (std::string_view command : cut_.commands) read_command(command, line, number);
  }

  void read_command(std::string_view command, std::string_view line, uint32_t number) {
    command_.assign(command);
    const char* rest = scanner_.read_token(command_.c_str());
    if (rest == nullptr) return;
    const CommandClass kind = classify_command(scanner_.token_view());
    const char* body = nullptr;
    std::vector<SetLine>* into = &sets_;
    if (kind.kind == CommandKind::kSet) {
      body = rest;
    } else if (kind.kind == CommandKind::kVariable) {
      body = command_.c_str();
    } else if (kind.kind == CommandKind::kOther) {
      // Some other engine's command word may be this game's cvar: kept
      // apart, looked up only as a cvar.
      body = command_.c_str();
      into = &others_;
    } else if (kind.kind == CommandKind::kAlias) {
      scanner_.read_token(rest);
      if (!scanner_.token_view().empty()) aliases_.insert(name_key(scanner_.token_view(), true));
      return;
    } else {
      return;
    }
    const char* after_name = scanner_.read_token(body);
    if (after_name == nullptr || scanner_.token_view().empty()) return;
    // A name alone shows the value; it sets nothing.
    if (trim_ascii_blanks(after_name).empty()) return;
    SetLine set{number, line, std::string(scanner_.token_view()), std::string()};
    scanner_.read_value(after_name);
    set.value.assign(scanner_.token_view());
    into->push_back(std::move(set));
  }

  std::string_view text_;
  Scanner scanner_;
  LineCut cut_;
  std::string command_;
  bool in_block_ = false;
  std::vector<SetLine> sets_;
  std::vector<SetLine> others_;
  std::unordered_set<std::string> aliases_;
};

// The checks of one reading against one table.
class TableCheck {
 public:
  TableCheck(const ConfigReading& reading, const CvarTable& table) : reading_(reading), table_(table) {}

  GameCheckResult run(const GameCheckOptions& options) {
    std::vector<const SetLine*> unknown;
    CvarInfo info;
    // In line order: the set lines and the other words that are cvars here.
    const std::vector<SetLine>& sets = reading_.sets();
    const std::vector<SetLine>& others = reading_.other_words();
    std::size_t s = 0;
    std::size_t o = 0;
    while (s < sets.size() || o < others.size()) {
      const bool take_other = o < others.size() && (s == sets.size() || others[o].line < sets[s].line);
      const SetLine& set = take_other ? others[o++] : sets[s++];
      if (table_.lookup(set.name, info)) {
        ++result_.variable_lines;
        check_known(set, info);
      } else if (!take_other) {
        ++result_.variable_lines;
        unknown.push_back(&set);
      }
    }
    if (!unknown.empty()) {
      const bool fold = table_.folds_case();
      const std::unordered_set<std::string> scripts = script_variables(reading_.text(), fold);
      for (const SetLine* u : unknown) {
        if (scripts.count(name_key(u->name, fold)) != 0 || reading_.aliases().count(name_key(u->name, true)) != 0) {
          continue;
        }
        const std::string_view near = table_.near_name(u->name);
        if (!near.empty()) {
          add(*u, GameCheckKind::kTypo, std::string(near));
        } else {
          ++result_.unknown_lines;
          if (options.list_unknown) result_.unknown_names.emplace_back(u->line, u->name);
        }
      }
      // Known names were checked as they came: into line order.
      std::stable_sort(result_.checks.begin(), result_.checks.end(),
                       [](const GameCheck& a, const GameCheck& b) { return a.line < b.line; });
    }
    if (restart_.line != 0) {
      const auto place = std::upper_bound(
          result_.checks.begin(), result_.checks.end(), restart_.line,
          [](uint32_t line, const GameCheck& check) { return line < check.line; });
      result_.checks.insert(place, std::move(restart_));
    }
    return std::move(result_);
  }

 private:
  void add(const SetLine& set, GameCheckKind kind, std::string detail) {
    if (result_.checks.size() >= kMaxListedGameChecks) {
      ++result_.unlisted_checks;
      return;
    }
    result_.checks.push_back(GameCheck{set.line, kind, std::string(set.text), set.name, std::move(detail)});
  }

  // A line that sets a registered cvar: nothing later changes what it does.
  void check_known(const SetLine& set, const CvarInfo& info) {
    const bool known_default = !info.has(CvarFlag::kDynamicDefault) && !info.has(CvarFlag::kSetByCode) &&
                               !info.has(CvarFlag::kPattern);
    const bool is_default = known_default && set.value == info.default_value;
    if (is_default) ++result_.default_lines;
    if (!info.alias_of.empty()) add(set, GameCheckKind::kOldName, std::string(info.alias_of));
    // The game writes its own read-only and init cvars that it archives
    // into its config: such a line is the game's, and harmless.
    const bool games_own = info.has(CvarFlag::kArchive);
    if (info.has(CvarFlag::kReadOnly) && !games_own) {
      add(set, GameCheckKind::kReadOnly, std::string());
    } else if (info.has(CvarFlag::kInit) && !games_own) {
      add(set, GameCheckKind::kInit, std::string());
    }
    // Reset to its default: a line that sets the default loses nothing.
    if (info.has(CvarFlag::kCheat) && !is_default) add(set, GameCheckKind::kCheat, std::string());
    if (info.has(CvarFlag::kLatch)) {
      if (restart_.line == 0) {
        restart_ = GameCheck{set.line, GameCheckKind::kNeedsRestart, std::string(set.text), set.name, ""};
      }
      // Each name once, in the order the file first sets it.
      if (latched_seen_.insert(info.name.data()).second) {
        if (!restart_.detail.empty()) restart_.detail += ", ";
        restart_.detail += info.name;
      }
    }
  }

  const ConfigReading& reading_;
  const CvarTable& table_;
  GameCheckResult result_;
  GameCheck restart_;  // line 0 until a latched cvar is set
  std::unordered_set<const char*> latched_seen_;  // by the table's own text
};

}  // namespace

const char* game_check_kind_name(GameCheckKind kind) {
  switch (kind) {
    case GameCheckKind::kTypo:
      return "typo?";
    case GameCheckKind::kOldName:
      return "old name";
    case GameCheckKind::kCheat:
      return "cheat";
    case GameCheckKind::kReadOnly:
      return "read-only";
    case GameCheckKind::kInit:
      return "init";
    case GameCheckKind::kNeedsRestart:
      return "needs restart";
  }
  return "typo?";
}

bool game_check_is_problem(GameCheckKind kind) {
  return kind == GameCheckKind::kTypo || kind == GameCheckKind::kCheat || kind == GameCheckKind::kReadOnly ||
         kind == GameCheckKind::kInit;
}

GameCheckResult check_game(std::string_view text, const CvarTable& table, const GameCheckOptions& options) {
  return check_games(text, {&table}, options);
}

namespace {

std::vector<std::string_view> split_names(std::string_view list) {
  std::vector<std::string_view> names;
  constexpr std::string_view kSeparator = ", ";
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(kSeparator), list.size());
    names.push_back(list.substr(0, end));
    list.remove_prefix(std::min(list.size(), end + kSeparator.size()));
  }
  return names;
}

bool same_check(const GameCheck& a, const GameCheck& b) {
  return a.line == b.line && a.kind == b.kind && equal_ignoring_case(a.detail, b.detail);
}

// What holds in both: the checks of one in the other (the latched names
// of both), the smaller counts.
GameCheckResult common_checks(GameCheckResult a, const GameCheckResult& b) {
  GameCheckResult both;
  both.variable_lines = a.variable_lines;
  both.default_lines = std::min(a.default_lines, b.default_lines);
  both.unknown_lines = std::min(a.unknown_lines, b.unknown_lines);
  both.unlisted_checks = std::min(a.unlisted_checks, b.unlisted_checks);
  for (GameCheck& check : a.checks) {
    if (check.kind == GameCheckKind::kNeedsRestart) {
      const auto other = std::find_if(b.checks.begin(), b.checks.end(), [](const GameCheck& c) {
        return c.kind == GameCheckKind::kNeedsRestart;
      });
      if (other == b.checks.end()) continue;
      const std::vector<std::string_view> theirs = split_names(other->detail);
      std::string names;
      for (std::string_view name : split_names(check.detail)) {
        const bool shared = std::any_of(theirs.begin(), theirs.end(),
                                        [&](std::string_view t) { return equal_ignoring_case(t, name); });
        if (shared) names += std::string(names.empty() ? "" : ", ") + std::string(name);
      }
      if (names.empty()) continue;
      check.detail = std::move(names);
      both.checks.push_back(std::move(check));
      continue;
    }
    const bool shared = std::any_of(b.checks.begin(), b.checks.end(),
                                    [&](const GameCheck& c) { return same_check(check, c); });
    if (shared) both.checks.push_back(std::move(check));
  }
  for (auto& unknown : a.unknown_names) {
    if (std::find(b.unknown_names.begin(), b.unknown_names.end(), unknown) != b.unknown_names.end()) {
      both.unknown_names.push_back(std::move(unknown));
    }
  }
  return both;
}

}  // namespace

GameCheckResult check_games(std::string_view text, const std::vector<const CvarTable*>& tables,
                            const GameCheckOptions& options) {
  if (tables.empty()) return GameCheckResult();
  std::string decoded;
  if (decode_marked_text(text, decoded)) text = decoded;
  ConfigReading reading(text);
  reading.read();
  GameCheckResult result = TableCheck(reading, *tables.front()).run(options);
  for (std::size_t i = 1; i < tables.size(); ++i) {
    result = common_checks(std::move(result), TableCheck(reading, *tables[i]).run(options));
  }
  return result;
}

std::string describe_game_check(const GameCheck& check) {
  std::string text = std::to_string(check.line) + ": " + game_check_kind_name(check.kind) + ": " + check.text;
  switch (check.kind) {
    case GameCheckKind::kTypo:
      text += " (" + check.detail + "?)";
      break;
    case GameCheckKind::kOldName:
      text += " (now " + check.detail + ")";
      break;
    case GameCheckKind::kNeedsRestart:
      text += " (" + check.detail + ")";
      break;
    default:
      break;
  }
  return text;
}

std::vector<std::string> game_check_summary(const GameCheckResult& result, std::string_view game) {
  std::vector<std::string> lines;
  if (result.default_lines > 0) {
    lines.push_back(std::to_string(result.default_lines) +
                    (result.default_lines == 1 ? " line sets" : " lines set") + " the game's default value");
  }
  if (result.unknown_lines > 0) {
    lines.push_back(std::to_string(result.unknown_lines) +
                    (result.unknown_lines == 1 ? " line sets a name" : " lines set names") + " that " +
                    std::string(game) + " does not register (its mods' cvars are not covered)");
  }
  return lines;
}

}  // namespace ordwell
