/*
 * Builds the expected result of a config conversion from the input bytes alone. model_convert
 * decodes and splits the lines, then feeds each line to a Collector, which sorts its commands into
 * exec, alias, bind-by-category, prefix-group and other lists and records notes about lines; the
 * lists are then sorted unless no_sort is set. finish must run after every line, because the notes
 * for unbindall and for replaced entries depend on the whole file. model_document renders a
 * ModelRun as the expected output text, and describe_notes prints notes for failure reports.
 */
#include "fuzz/model_collect.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "fuzz/fuzz_support.h"
#include "fuzz/model_text.h"

namespace fuzz {
namespace {

// Variable prefixes used when the settings give none; a variable goes to the group of the first
// prefix it begins with, so their order matters.
const char* const kBuiltIn[] = {"cg_", "cl_", "m_",  "com_", "r_",       "net_", "vid_", "s_",  "sv_",
                                "g_",  "bot_", "in_", "scr_", "joy_con_", "cm_",  "ui_",  "vm_", "gl_"};
// Indexed by model_classify's result, 0 through 8.
const char* const kCategoryTitles[kModelCategories] = {
    "Numbers", "Letters", "Symbols", "F Keys", "Mouse", "Arrows", "Key Pad", "Word Processor Keys", "Other Keys"};

// A line is handled in pieces of this many bytes, each read as its own text.
constexpr std::size_t kPiece = 4677;
// Caps the alignment column that padding pads to.
constexpr long long kWidestColumn = 1024;
constexpr char kStars[] = "// *************************************";

bool begins(const std::string& text, const std::string& head) {
  return text.size() >= head.size() && text.compare(0, head.size(), head) == 0;
}
bool digit(char c) { return c >= '0' && c <= '9'; }
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Any byte up to 32 counts as blank, high bytes too since they read as negative signed chars (0xA0
// is -96); NUL is excluded because it ends the text.
bool blank(char c) { return c != '\0' && static_cast<signed char>(c) <= 32; }

std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Reads the next token from an offset that may be kNoToken (no text).
std::size_t token_at(const std::string& line, std::size_t at, std::string& token, bool* quoted = nullptr) {
  if (at == kNoToken) {
    token.clear();
    if (quoted != nullptr) *quoted = false;
    return kNoToken;
  }
  return model_read_token(line, at, token, quoted);
}

bool more_words(const std::string& line, std::size_t at) {
  std::string ignored;
  return token_at(line, at, ignored) != kNoToken;
}

// A ";" outside double quotes separates console commands, unless a comment
// ("//" at the start of the line, right after a blank or right after a
// closing quote) came first.
bool several_commands(const std::string& line) {
  bool quoted = false;
  bool after_closing_quote = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      quoted = !quoted;
      // A closing quote sets after_closing_quote for the next byte only, so in "x"//c the //
      // starts a comment; an opening quote clears it.
      after_closing_quote = !quoted;
      continue;
    }
    const bool closed_just_before = after_closing_quote;
    after_closing_quote = false;
    if (quoted) continue;
    if (line[i] == ';') return true;
    // E.g. in echo a//b the // follows a letter, so it starts no comment and a later ; still
    // counts.
    const bool may_begin = i == 0 || blank(line[i - 1]) || closed_just_before;
    if (may_begin && line.compare(i, 2, "//") == 0) return false;
  }
  return false;
}

struct LineFacts {
  bool token = false;          // some piece held a token
  bool stored = false;         // some piece stored an entry
  bool words_ignored = false;  // some piece had words that were not read
  bool unbindall = false;      // some piece began with the word unbindall
};

class Collector {
 public:
  Collector(const ModelSettings& settings, ModelRun& run) : settings_(settings), run_(run) {
    run_.prefixes = settings.prefixes;
  }

  void line(const std::string& text, uint32_t number) {
    LineFacts facts;
    std::size_t start = 0;
    // do-while, so an empty line still dispatches one empty piece; a 10000-byte line gives pieces
    // at 0, 4677 and 9354.
    do {
      std::string piece = text.substr(start, kPiece);
      piece = piece.substr(0, piece.find('\0'));  // a text ends at its first NUL
      dispatch(piece, number, facts);
      start += kPiece;
    } while (start < text.size());

    if (several_commands(text)) note(number, "several commands");
    // A line with a token that stored nothing is dropped, unless it held unbindall, whose outcome
    // waits for finish.
    if (facts.token && !facts.stored) {
      if (facts.unbindall) {
        unbindall_lines_.push_back(number);
      } else {
        note(number, "dropped");
      }
    }
    if (facts.words_ignored) note(number, "words ignored");
    if (facts.token) run_.only_blank_and_comment_lines = false;
  }

  void finish() {
    // unbindall stands in the output only when binds came with it; else
    // the line went nowhere.
    if (settings_.no_unbindall || !run_.any_bind) {
      // Unbindall lines are dropped when the output carries no unbindall, either because
      // no_unbindall is set or because no bind was stored.
      for (uint32_t number : unbindall_lines_) note(number, "dropped");
    }
    auto replaced = [this](const ModelList& list) {
      for (const auto& key : list.lines) {
        const std::vector<uint32_t>& seq = key.second;
        for (std::size_t i = 0; i + 1 < seq.size(); ++i) note(seq[i], "replaced", seq.back());
      }
    };
    replaced(run_.exec);
    replaced(run_.alias);
    for (const ModelList& list : run_.binds) replaced(list);
    for (const ModelList& list : run_.groups) replaced(list);
    replaced(run_.others);
    // Notes are ordered by line, then kind, by_line and text.
    std::sort(run_.notes.begin(), run_.notes.end());
  }

 private:
  void note(uint32_t number, const char* kind, uint32_t by_line = 0) {
    ModelNote n;
    n.line = number;
    n.kind = kind;
    // Line numbers count from 1, hence the minus one.
    n.text = run_.lines[number - 1];
    n.by_line = by_line;
    run_.notes.push_back(n);
  }

  static void add(ModelList& list, const std::string& key, const std::string& value, uint32_t number) {
    model_add_or_replace(list.pairs, key, value);
    // lines keeps every line that set the key, in order, for the replaced notes in finish.
    list.lines[key].push_back(number);
  }

  void dispatch(const std::string& piece, uint32_t number, LineFacts& facts) {
    std::string first;
    // rest is kNoToken when the piece has no token; first is then empty and the final branch runs.
    const std::size_t rest = model_read_token(piece, 0, first);
    if (rest != kNoToken) facts.token = true;
    // The games read their command words in any case.
    const std::string word = lower(first);
    // The words match by prefix, so bindx and seta route here too.
    if (begins(word, "bind")) {
      bind(piece, rest, number, facts);
    } else if (begins(word, "set")) {
      variable(piece, rest, number, facts);
    } else if (begins(word, "exec")) {
      std::string name;
      const std::size_t after = token_at(piece, rest, name);
      if (name.empty()) return;
      add(run_.exec, name, "0", number);
      facts.stored = true;
      facts.words_ignored |= more_words(piece, after);
    } else if (begins(word, "alias")) {
      std::string name;
      const std::size_t at = token_at(piece, rest, name);
      if (name.empty()) return;
      std::size_t after = kNoToken;
      const std::string text = model_read_value(piece, at, &after);
      // An alias with an empty value is not stored.
      if (text.empty()) return;
      add(run_.alias, name, text, number);
      facts.stored = true;
      facts.words_ignored |= more_words(piece, after);
    } else {
      if (word == "unbindall") facts.unbindall = true;
      // Any other first word is read as a variable name from offset 0, so "sensitivity 5" is
      // stored as a setting.
      variable(piece, 0, number, facts);
    }
  }

  void bind(const std::string& piece, std::size_t rest, uint32_t number, LineFacts& facts) {
    std::string key;
    const std::size_t at = token_at(piece, rest, key);
    if (key.empty()) return;
    // model_classify lowercases the key in place for most keys, so the key stored is the lowered
    // form.
    const int category = model_classify(key);
    std::size_t after = kNoToken;
    const std::string value = model_read_value(piece, at, &after);
    if (value.empty()) return;
    add(run_.binds[static_cast<std::size_t>(category)], key, value, number);
    run_.any_bind = true;
    facts.stored = true;
    facts.words_ignored |= more_words(piece, after);
  }

  void variable(const std::string& piece, std::size_t from, uint32_t number, LineFacts& facts) {
    // The built-in prefixes load on the first variable, and only when the settings give none.
    if (settings_.prefixes.empty() && !run_.used_default_prefixes) {
      run_.prefixes.assign(std::begin(kBuiltIn), std::end(kBuiltIn));
      run_.used_default_prefixes = true;
    }
    std::string name, value, flag;
    std::size_t at = token_at(piece, from, name);
    if (name.empty()) return;
    bool quoted = false;
    at = token_at(piece, at, value, &quoted);
    // An empty quoted value clears the setting in the game: kept.
    if (value.empty() && !quoted) return;
    const std::size_t after_flag = token_at(piece, at, flag);
    std::string stored;
    if (flag.empty()) {
      // 0xFE marks a value without a flag; with a flag, e.g. set r_x 1 a stores 0xFF, a, 0xFF, 1,
      // which model_document splits again.
      stored = "\xFE" + value;
      facts.words_ignored |= after_flag != kNoToken;  // an empty quoted flag
    } else {
      stored = "\xFF" + flag + "\xFF" + value;
      facts.words_ignored |= more_words(piece, after_flag);
    }
    ModelList* group = &run_.others;
    // Only the first matching prefix counts.
    for (std::size_t i = 0; i < run_.prefixes.size(); ++i) {
      if (begins(name, run_.prefixes[i])) {
        group = &run_.groups[i];
        break;
      }
    }
    add(*group, name, stored, number);
    facts.stored = true;
  }

  const ModelSettings& settings_;
  ModelRun& run_;
  std::vector<uint32_t> unbindall_lines_;
};

std::string padding(std::size_t length, int32_t column) {
  // The column is capped at kWidestColumn; e.g. a 5-byte name at column 12 gets 7 blanks, a name
  // ending exactly on the column gets none, and a longer one gets one blank.
  const long long blanks = std::min<long long>(column, kWidestColumn) - static_cast<long long>(length);
  if (blanks == 0) return "";
  return std::string(blanks < 0 ? 1 : static_cast<std::size_t>(blanks), ' ');
}

}  // namespace

bool ModelNote::operator<(const ModelNote& o) const {
  return std::tie(line, kind, by_line, text) < std::tie(o.line, o.kind, o.by_line, o.text);
}
bool ModelNote::operator==(const ModelNote& o) const {
  return line == o.line && kind == o.kind && by_line == o.by_line && text == o.text;
}

int model_classify(std::string& key) {
  // Single characters: a digit is category 0, a letter 1 after lowering, anything else 2.
  if (key.size() == 1) {
    char c = key[0];
    if (digit(c)) return 0;
    if (letter(c)) {
      key = lower(key);
      return 1;
    }
    return 2;
  }
  // Longer keys are lowered before matching, so F10 becomes f10 in category 3, while f0 and f13
  // fall through to 8.
  key = lower(key);
  const std::string& k = key;
  if (k[0] == 'f' && ((k.size() == 2 && k[1] >= '1' && k[1] <= '9') ||
                      (k.size() == 3 && k[1] == '1' && k[2] >= '0' && k[2] <= '2'))) {
    return 3;
  }
  // mouse needs a digit right after it, as in mouse1; mwheel needs any further byte, as in
  // mwheelup.
  if ((begins(k, "mouse") && k.size() > 5 && digit(k[5])) || (begins(k, "mwheel") && k.size() > 6)) return 4;
  if (k.find("arrow") != std::string::npos) return 5;
  if (begins(k, "kp_") && k.size() > 3) return 6;
  // ins and del match as prefixes (insert, delete), while home, pgup, pgdn and end must match
  // exactly.
  if (begins(k, "ins") || k == "home" || k == "pgup" || k == "pgdn" || k == "end" || begins(k, "del")) return 7;
  return 8;
}

ModelRun model_convert(const std::string& bytes, const ModelSettings& settings) {
  ModelRun run;
  run.lines = model_split_lines(model_decode(bytes));
  Collector collector(settings, run);
  for (std::size_t i = 0; i < run.lines.size(); ++i) collector.line(run.lines[i], static_cast<uint32_t>(i + 1));
  collector.finish();
  if (!settings.no_sort) {  // every written list but the exec list
    model_sort(run.alias.pairs);
    for (ModelList& list : run.binds) model_sort(list.pairs);
    for (ModelList& list : run.groups) model_sort(list.pairs);
    model_sort(run.others.pairs);
  }
  return run;
}

std::string model_document(const ModelRun& run, const ModelSettings& s) {
  std::string out;
  // Each output line ends with a blank and then CRLF.
  auto line = [&out](const std::string& text) { out += text + " \r\n"; };
  auto banner = [&line](const std::string& title) {
    line("");
    line(kStars);
    line("// ** " + title);
    line(kStars);
    line("");
  };
  auto entry = [&line](const std::string& lead, const std::string& name, int32_t column, const std::string& value,
                       const std::string& after) {
    line(lead + "\"" + name + "\"" + padding(name.size(), column) + "\"" + value + "\"" + after);
  };
  auto variables = [&](const std::string& title, const ModelList& list) {
    if (list.pairs.empty()) return;
    line("\t// " + title);
    for (const auto& p : list.pairs) {
      const std::string& stored = p.second;
      std::string value = stored.substr(1), flag;
      if (stored[0] == '\xFF') {  // flag, a second 0xFF, then the value
        const std::size_t end = value.find('\xFF');
        flag = value.substr(0, end);
        value = end == std::string::npos ? "" : value.substr(end + 1);
      }
      entry(s.seta ? "\tseta\t" : "\tset\t", p.first, s.blanks_sets, value, flag);
    }
    line("");
  };

  // The start block is written unless no_unbindall is set and there is nothing to exec.
  if (!s.no_unbindall || !run.exec.pairs.empty()) {
    banner("CFG START");
    line("\t// " + s.intro);
    line("");
    // unbindall is written only when some bind was stored, matching the dropped notes in finish.
    if (!s.no_unbindall && run.any_bind) {
      line("\t// Reset Binds");
      line("\tunbindall");
      line("");
    }
    if (!run.exec.pairs.empty()) {
      line("\t// Exec Configs");
      for (const auto& p : run.exec.pairs) line("\texec\t\"" + p.first + "\"");
      line("");
    }
  }
  banner("BINDS");
  for (std::size_t c = 0; c < kModelCategories; ++c) {
    if (run.binds[c].pairs.empty()) continue;
    line(std::string("\t// ") + kCategoryTitles[c]);
    for (const auto& p : run.binds[c].pairs) entry("\tbind\t", p.first, s.blanks_binds, p.second, "");
    line("");
  }
  line("");
  banner("CONSOLE VARIABLES");
  // Only the first kModelGroups prefixes get a heading and their list.
  for (std::size_t i = 0; i < run.prefixes.size() && i < kModelGroups; ++i) {
    variables("Set " + run.prefixes[i], run.groups[i]);
  }
  variables("Set Others", run.others);
  line("");
  if (!run.alias.pairs.empty()) {
    banner("ALIASES");
    for (const auto& p : run.alias.pairs) entry("\talias\t", p.first, s.blanks_aliases, p.second, "");
    line("");
  }
  line("");
  line("");
  line("// End Of File");
  line("");
  return out;
}

std::string describe_notes(const std::vector<ModelNote>& notes) {
  std::string out;
  for (const ModelNote& n : notes) {
    out += "[" + std::to_string(n.line) + "] " + n.kind + ": " + printable(n.text, 80);
    // by_line stays 0 except on replaced notes, so only those show "(by ...)".
    if (n.by_line != 0) out += " (by " + std::to_string(n.by_line) + ")";
    out += "\n";
  }
  return out;
}

}  // namespace fuzz
