#include "engine/game_checks.h"

#include <algorithm>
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

// A line that sets a cvar, waiting until the whole file is read: a later
// line may still make its name a script variable or an alias.
struct Candidate {
  uint32_t line;
  std::string_view text;
  std::string name;
  std::string value;
};

class CheckPass {
 public:
  CheckPass(std::string_view text, const CvarTable& table) : text_(text), table_(table) {}

  void read() {
    uint32_t number = 0;
    std::size_t start = 0;
    while (start < text_.size()) {
      std::size_t end = text_.find_first_of("\r\n", start);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view line = text_.substr(start, end - start);
      line = line.substr(0, line.find('\0'));
      read_line(line, ++number);
      if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++end;
      start = end + 1;
    }
  }

  GameCheckResult finish(const GameCheckOptions& options) {
    GameCheckResult result;
    const bool fold = table_.folds_case();
    const std::unordered_set<std::string> scripts = script_variables(text_, fold);
    std::vector<std::string> latched;
    std::unordered_set<std::string> latched_seen;
    const Candidate* first_latched = nullptr;
    auto add = [&result](const Candidate& c, GameCheckKind kind, std::string detail) {
      if (result.checks.size() >= kMaxListedGameChecks) {
        ++result.unlisted_checks;
        return;
      }
      result.checks.push_back(GameCheck{c.line, kind, std::string(c.text), c.name, std::move(detail)});
    };
    for (const Candidate& c : candidates_) {
      ++result.variable_lines;
      CvarInfo info;
      if (!table_.lookup(c.name, info)) {
        const std::string key = name_key(c.name, fold);
        if (scripts.count(key) != 0 || aliases_.count(name_key(c.name, true)) != 0) continue;
        const std::string_view near = table_.near_name(c.name);
        if (!near.empty()) {
          add(c, GameCheckKind::kTypo, std::string(near));
        } else {
          ++result.unknown_lines;
          if (options.list_unknown) result.unknown_names.push_back(c.name);
        }
        continue;
      }
      const bool known_default = !info.has(kCvarDynamicDefault) && !info.has(kCvarSetByCode) &&
                                 !info.has(kCvarPattern);
      const bool is_default = known_default && c.value == info.default_value;
      if (is_default) ++result.default_lines;
      if (!info.alias_of.empty()) add(c, GameCheckKind::kOldName, std::string(info.alias_of));
      // The game writes its own read-only and init cvars that it archives
      // into its config: such a line is the game's, and harmless.
      const bool games_own = info.has(kCvarArchive);
      if (info.has(kCvarReadOnly) && !games_own) {
        add(c, GameCheckKind::kReadOnly, std::string());
      } else if (info.has(kCvarInit) && !games_own) {
        add(c, GameCheckKind::kInit, std::string());
      }
      // Reset to its default: a line that sets the default loses nothing.
      if (info.has(kCvarCheat) && !is_default) add(c, GameCheckKind::kCheat, std::string());
      if (info.has(kCvarLatch)) {
        if (first_latched == nullptr) first_latched = &c;
        if (latched_seen.insert(name_key(info.name, fold)).second) latched.emplace_back(info.name);
      }
    }
    if (first_latched != nullptr) {
      std::string names;
      for (const std::string& name : latched) names += (names.empty() ? "" : ", ") + name;
      GameCheck restart{first_latched->line, GameCheckKind::kNeedsRestart, std::string(first_latched->text),
                        first_latched->name, std::move(names)};
      const auto place = std::upper_bound(
          result.checks.begin(), result.checks.end(), restart.line,
          [](uint32_t line, const GameCheck& check) { return line < check.line; });
      result.checks.insert(place, std::move(restart));
    }
    return result;
  }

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
    const std::string_view word = scanner_.token_view();
    const CommandClass kind = classify_command(word);
    CvarInfo info;
    const char* body = nullptr;
    if (kind.kind == CommandKind::kSet) {
      body = rest;
    } else if (kind.kind == CommandKind::kVariable) {
      body = command_.c_str();
    } else if (kind.kind == CommandKind::kOther && table_.lookup(word, info)) {
      // Some other engine's command, but this game's cvar.
      body = command_.c_str();
    } else if (kind.kind == CommandKind::kAlias) {
      scanner_.read_token(rest);
      if (!scanner_.token_view().empty()) aliases_.insert(name_key(scanner_.token_view(), true));
      return;
    } else {
      return;
    }
    const char* after_name = scanner_.read_token(body);
    if (after_name == nullptr || scanner_.token_view().empty()) return;
    Candidate candidate{number, line, std::string(scanner_.token_view()), std::string()};
    // A name alone shows the value; it sets nothing.
    if (trim_ascii_blanks(after_name).empty()) return;
    scanner_.read_value(after_name);
    candidate.value.assign(scanner_.token_view());
    candidates_.push_back(std::move(candidate));
  }

  std::string_view text_;
  const CvarTable& table_;
  Scanner scanner_;
  LineCut cut_;
  std::string command_;
  bool in_block_ = false;
  std::vector<Candidate> candidates_;
  std::unordered_set<std::string> aliases_;  // lower-cased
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
  std::string decoded;
  if (decode_marked_text(text, decoded)) text = decoded;
  CheckPass pass(text, table);
  pass.read();
  return pass.finish(options);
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
