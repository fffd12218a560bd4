/*
 * Checks a written config's bytes against the shape the model run of the same input predicts.
 * check_document first checks the fixed tail, then split_lines cuts the bytes at " \r\n" line
 * ends, and a Checker reads those lines once, in document order, through a Walker cursor: the
 * start block, the bind categories, the variable groups, the aliases and the end marker. Each
 * section compares its line count and its names against the model's pairs. parse_entry splits an
 * entry line only when it holds exactly four quotes. Lines with more quotes are still counted but
 * only clear reads_back_unchanged, which is the one fact returned.
 */
#include "fuzz/document_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace fuzz {
namespace {

constexpr char kStars[] = "// *************************************";
// A longer line (its trailing blank included) would be read back in pieces.
constexpr std::size_t kLongestReadableLine = 4677;
// Padding is computed as if any wider column were this one, so INT32_MAX and 1025 pad like 1024.
constexpr int32_t kWidestColumn = 1024;
const char* const kCategoryTitles[] = {"Numbers", "Letters", "Symbols", "F Keys", "Mouse",
                                       "Arrows",  "Key Pad", "Word Processor Keys", "Other Keys"};

bool begins(const std::string& text, const std::string& head) {
  return text.size() >= head.size() && text.compare(0, head.size(), head) == 0;
}

bool scanner_blank(char c) {
  // Every byte but NUL whose signed value is 32 or less: the control
  // bytes, the blank and every byte 0x80-0xFF.
  return c != '\0' && static_cast<signed char>(c) <= 32;
}

// Splits at the " \r\n" line ends. Every CR and LF must be part of one:
// CR, LF and CR LF all end input lines, so none can come from the input.
std::vector<std::string> split_lines(const std::string& doc) {
  // Checked before splitting, so a NUL anywhere aborts even inside an otherwise well-formed line.
  FUZZ_CHECK(doc.find('\0') == std::string::npos, "NUL byte in the output");
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    if (doc[i] == '\n') FUZZ_CHECK(false, "LF outside a line end near " + printable(doc.substr(start, i + 1 - start)));
    if (doc[i] != '\r') continue;
    // The CR must close a " \r\n" whose blank belongs to the current line (i >= start + 1), so a
    // CR at a line start or a lone CR aborts.
    FUZZ_CHECK(i >= start + 1 && doc[i - 1] == ' ' && i + 1 < doc.size() && doc[i + 1] == '\n',
               "CR outside a \" \\r\\n\" line end near " + printable(doc.substr(start, i + 2 - start)));
    // The line is kept without its trailing blank: "ab \r\n" gives "ab", and start moves to the
    // byte after the LF.
    lines.push_back(doc.substr(start, i - 1 - start));
    start = i + 2;
    // Skips the LF just accepted, so the stray-LF check above never sees it.
    ++i;
  }
  // Nothing may follow the last " \r\n"; a final unterminated line aborts here.
  FUZZ_CHECK(start == doc.size(), "bytes after the last line end: " + printable(doc.substr(start)));
  return lines;
}

// Blanks between the name's closing quote and the value's opening quote. With column 30, a 5-byte
// name gets 25, a 30-byte name none and a 40-byte name one. Column -3 with a 2-byte name gives -5,
// which also becomes 1.
std::size_t padding_for(std::size_t length, int32_t column) {
  long long blanks = static_cast<long long>(std::min(column, kWidestColumn)) - static_cast<long long>(length);
  if (blanks == 0) return 0;
  return blanks < 0 ? 1 : static_cast<std::size_t>(blanks);
}

// One entry line: lead, then "name", blanks, "value" and (variables only) a
// flag. When the line has exactly the quotes of its form, name, value and
// flag are known for sure and are returned.
struct EntryLine {
  bool exact = false;
  std::string name, value, flag;
};

enum class Form { kBind, kAlias, kVariable };

// The lead already holds the name's opening quote, so exactly four quotes means one each for the
// name's close and the value's open and close. Fewer than four aborts; more leaves exact false,
// since the split would be ambiguous. The flag is whatever follows the value's closing quote.
EntryLine parse_entry(const std::string& line, const std::string& lead, int32_t column, Form form) {
  EntryLine entry;
  std::string rest = line.substr(lead.size());
  std::size_t quotes = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
  FUZZ_CHECK(quotes >= 4, "entry line without its quotes: " + printable(line));
  if (quotes != 4) return entry;
  std::size_t close_name = rest.find('"');
  std::size_t open_value = rest.find('"', close_name + 1);
  std::size_t close_value = rest.find('"', open_value + 1);
  entry.name = rest.substr(0, close_name);
  std::string blanks = rest.substr(close_name + 1, open_value - close_name - 1);
  entry.value = rest.substr(open_value + 1, close_value - open_value - 1);
  entry.flag = rest.substr(close_value + 1);
  FUZZ_CHECK(!entry.name.empty(), "empty name: " + printable(line));
  // Only a variable may be kept with an empty value (seta g_log "").
  FUZZ_CHECK(form == Form::kVariable || !entry.value.empty(), "empty value: " + printable(line));
  FUZZ_CHECK(blanks == std::string(padding_for(entry.name.size(), column), ' '),
             "padding for column " + std::to_string(column) + ": " + printable(line));
  FUZZ_CHECK(form == Form::kVariable || entry.flag.empty(), "text after the value: " + printable(line));
  entry.exact = true;
  return entry;
}

// A forward-only cursor over the split lines. Past the end, peek gives a sentinel that begins with
// no tab, so every begins() loop stops there and failure messages still have text to show.
class Walker {
 public:
  explicit Walker(const std::vector<std::string>& lines) : lines_(lines) {}

  bool more() const { return at_ < lines_.size(); }
  const std::string& peek() const {
    static const std::string kNone = "<end of file>";
    return more() ? lines_[at_] : kNone;
  }
  std::string take() { return lines_[at_++]; }

  void expect(const std::string& want) {
    FUZZ_CHECK(more() && peek() == want, "line " + std::to_string(at_ + 1) + " is " +
                                             printable(peek()) + ", expected " + printable(want));
    ++at_;
  }

  // Every section banner is exactly five lines: blank, stars, "// ** title", stars, blank.
  void banner(const std::string& title) {
    expect("");
    expect(kStars);
    expect("// ** " + title);
    expect(kStars);
    expect("");
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t at_ = 0;
};

class Checker {
 public:
  Checker(const std::vector<std::string>& lines, const ModelRun& run, const ModelSettings& settings)
      : walk_(lines), run_(run), s_(settings) {}

  DocumentFacts run() {
    // The start block is written when unbindall is kept or exec lines were collected. With
    // neither, the document begins at the binds banner.
    if (!s_.no_unbindall || !run_.exec.pairs.empty()) start_block();
    binds();
    variables();
    if (!run_.alias.pairs.empty()) aliases();
    walk_.expect("");
    walk_.expect("");
    walk_.expect("// End Of File");
    walk_.expect("");
    FUZZ_CHECK(!walk_.more(), "lines after the end marker: " + printable(walk_.peek()));
    return facts_;
  }

 private:
  // The +1 counts the trailing blank split_lines removed: 4676 bytes of content still fit, 4677 do
  // not.
  void note_line(const std::string& line) {
    if (line.size() + 1 > kLongestReadableLine) facts_.reads_back_unchanged = false;
  }

  void start_block() {
    walk_.banner("CFG START");
    walk_.expect("\t// " + s_.intro);
    walk_.expect("");
    // unbindall wipes the game's binds: only written with binds of its own.
    if (!s_.no_unbindall && run_.any_bind) {
      walk_.expect("\t// Reset Binds");
      walk_.expect("\tunbindall");
      walk_.expect("");
    }
    if (!run_.exec.pairs.empty()) {
      walk_.expect("\t// Exec Configs");
      std::size_t count = 0;
      std::set<std::string> names;
      // Exec lines are taken while they keep their lead. The count check below then catches both
      // missing and extra lines.
      while (begins(walk_.peek(), "\texec\t\"")) {
        std::string line = walk_.take();
        note_line(line);
        ++count;
        std::size_t quotes = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
        FUZZ_CHECK(quotes >= 2 && line.back() == '"', "exec line: " + printable(line));
        if (quotes != 2) {
          facts_.reads_back_unchanged = false;
          continue;
        }
        // Seven bytes of lead and one closing quote: "\texec\t\"a.cfg\"" is 13 bytes and gives
        // substr(7, 5), "a.cfg".
        std::string name = line.substr(7, line.size() - 8);
        FUZZ_CHECK(!name.empty() && names.insert(name).second, "exec name twice: " + printable(line));
      }
      FUZZ_CHECK(count == run_.exec.pairs.size(), "exec line count");
      walk_.expect("");
    }
  }

  void binds() {
    walk_.banner("BINDS");
    for (std::size_t c = 0; c < kModelCategories; ++c) {
      if (run_.binds[c].pairs.empty()) continue;
      walk_.expect(std::string("\t// ") + kCategoryTitles[c]);
      std::size_t count = 0;
      std::set<std::string> keys;
      while (begins(walk_.peek(), "\tbind\t\"")) {
        std::string line = walk_.take();
        note_line(line);
        ++count;
        // The key runs at least up to the next double quote, so that part
        // never holds a capital, whatever else the line holds.
        std::string head = line.substr(7, line.find('"', 7) - 7);
        FUZZ_CHECK(std::none_of(head.begin(), head.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }),
                   "capital in a bind key: " + printable(line));
        EntryLine entry = parse_entry(line, "\tbind\t\"", s_.blanks_binds, Form::kBind);
        if (!entry.exact) {
          facts_.reads_back_unchanged = false;
          continue;
        }
        // Duplicates are checked per category only, since keys is rebuilt for each category.
        FUZZ_CHECK(keys.insert(entry.name).second, "bind key twice in a group: " + printable(line));
      }
      FUZZ_CHECK(count == run_.binds[c].pairs.size(), "bind line count of a group");
      walk_.expect("");
    }
    // The binds section ends with one more blank line after the last category's own blank.
    walk_.expect("");
  }

  // The group a variable name belongs to: the first matching prefix, or -1.
  int group_of(const std::string& name) const {
    // The first prefix in list order wins, and an empty prefix matches every name, so later
    // prefixes never get its names.
    for (std::size_t i = 0; i < run_.prefixes.size(); ++i) {
      if (begins(name, run_.prefixes[i])) return static_cast<int>(i);
    }
    return -1;
  }

  void variable_group(const std::string& title, const ModelList& list, int group) {
    const std::string lead = s_.seta ? "\tseta\t\"" : "\tset\t\"";
    walk_.expect("\t// " + title);
    std::size_t count = 0;
    std::set<std::string> names;
    // Any "\tset" line is taken, so a "\tseta" line under the plain lead fails the lead check
    // below instead of silently ending the group.
    while (begins(walk_.peek(), "\tset")) {
      std::string line = walk_.take();
      note_line(line);
      ++count;
      FUZZ_CHECK(begins(line, lead), "variable line with the wrong command word: " + printable(line));
      EntryLine entry = parse_entry(line, lead, s_.blanks_sets, Form::kVariable);
      if (!entry.exact) {
        facts_.reads_back_unchanged = false;
        continue;
      }
      // A flag with a blank reads back as a shorter flag; one that begins
      // with "//" reads back as a comment.
      if (std::any_of(entry.flag.begin(), entry.flag.end(), scanner_blank) || begins(entry.flag, "//")) {
        facts_.reads_back_unchanged = false;
      }
      FUZZ_CHECK(names.insert(entry.name).second, "variable twice in a group: " + printable(line));
      FUZZ_CHECK(group_of(entry.name) == group, "variable " + printable(entry.name) + " written under " + title);
    }
    FUZZ_CHECK(count == list.pairs.size(), "variable line count of " + title);
    walk_.expect("");
  }

  void variables() {
    walk_.banner("CONSOLE VARIABLES");
    // Groups come in prefix-list order and empty ones have no title, then Others; this is the
    // order the writer uses.
    for (std::size_t i = 0; i < run_.prefixes.size(); ++i) {
      if (run_.groups[i].pairs.empty()) continue;
      variable_group("Set " + run_.prefixes[i], run_.groups[i], static_cast<int>(i));
    }
    if (!run_.others.pairs.empty()) variable_group("Set Others", run_.others, -1);
    walk_.expect("");
  }

  void aliases() {
    walk_.banner("ALIASES");
    std::size_t count = 0;
    std::set<std::string> names;
    while (begins(walk_.peek(), "\talias\t\"")) {
      std::string line = walk_.take();
      note_line(line);
      ++count;
      EntryLine entry = parse_entry(line, "\talias\t\"", s_.blanks_aliases, Form::kAlias);
      if (!entry.exact) {
        facts_.reads_back_unchanged = false;
        continue;
      }
      FUZZ_CHECK(names.insert(entry.name).second, "alias twice: " + printable(line));
    }
    FUZZ_CHECK(count == run_.alias.pairs.size(), "alias line count");
    walk_.expect("");
  }

  Walker walk_;
  const ModelRun& run_;
  const ModelSettings& s_;
  DocumentFacts facts_;
};

}  // namespace

DocumentFacts check_document(const std::string& doc, const ModelRun& run, const ModelSettings& settings) {
  // Each line, the empty ones too, ends in " \r\n". Checking the tail first gives a truncated
  // output a clear message before the line walk.
  static const std::string kTail = " \r\n \r\n// End Of File \r\n \r\n";
  FUZZ_CHECK(doc.size() >= kTail.size() && doc.compare(doc.size() - kTail.size(), kTail.size(), kTail) == 0,
             "the output does not end with the end marker and one blank line");
  std::vector<std::string> lines = split_lines(doc);
  return Checker(lines, run, settings).run();
}

}  // namespace fuzz
