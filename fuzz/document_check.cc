#include "fuzz/document_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/binds.h"
#include "engine/convert.h"
#include "engine/variables.h"
#include "fuzz/fuzz_support.h"
#include "options/settings.h"

namespace fuzz {
namespace {

constexpr char kStars[] = "// *************************************";
// One read of the conversion loop: a longer line would come back in pieces.
constexpr std::size_t kLongestReadableLine = 4677;

bool begins(const std::string& text, const std::string& head) {
  return text.size() >= head.size() && text.compare(0, head.size(), head) == 0;
}

bool scanner_blank(char c) {
  // Every byte but NUL whose signed value is 32 or less: the control
  // bytes, the blank and every byte 0x80-0xFF.
  return c != '\0' && static_cast<signed char>(c) <= 32;
}

// Splits at the " \r\n" line ends. Every CR must be part of one: input texts
// are cut at their first CR, so no CR can come from the input.
std::vector<std::string> split_lines(const std::string& doc) {
  FUZZ_CHECK(doc.find('\0') == std::string::npos, "NUL byte in the output");
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    if (doc[i] != '\r') continue;
    FUZZ_CHECK(i >= start + 1 && doc[i - 1] == ' ' && i + 1 < doc.size() && doc[i + 1] == '\n',
               "CR outside a \" \\r\\n\" line end near " + printable(doc.substr(start, i + 2 - start)));
    lines.push_back(doc.substr(start, i - 1 - start));
    start = i + 2;
    ++i;
  }
  FUZZ_CHECK(start == doc.size(), "bytes after the last line end: " + printable(doc.substr(start)));
  return lines;
}

// A raw LF inside a line can only come from a quoted text left open at the
// end of an input line, or from an unquoted value that ran to the line's
// end: it is then the last byte of a name or value (followed by its closing
// quote) or of a variable's flag (the last byte of the line). A flag that
// holds a 0xFF byte is split at it when written, as the stored form reads:
// its tail, LF included, then stands before a 0xFF and the value.
bool check_raw_line_feeds(const std::string& line) {
  std::size_t lf = line.find('\n');
  if (lf == std::string::npos) return false;
  FUZZ_CHECK(line.find('\n', lf + 1) == std::string::npos, "two raw LFs in one line: " + printable(line));
  FUZZ_CHECK(lf + 1 == line.size() || line[lf + 1] == '"' ||
                 (begins(line, "\tset") && static_cast<unsigned char>(line[lf + 1]) == 0xFF),
             "raw LF in the middle of a text: " + printable(line));
  return true;
}

std::size_t padding_for(std::size_t length, int32_t column) {
  long long blanks = static_cast<long long>(column) - static_cast<long long>(length);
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

EntryLine parse_entry(const std::string& line, const std::string& lead, int32_t column,
                      bool with_flag) {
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
  FUZZ_CHECK(!entry.name.empty() && !entry.value.empty(), "empty name or value: " + printable(line));
  FUZZ_CHECK(blanks == std::string(padding_for(entry.name.size(), column), ' '),
             "padding for column " + std::to_string(column) + ": " + printable(line));
  FUZZ_CHECK(with_flag || entry.flag.empty(), "text after the value: " + printable(line));
  entry.exact = true;
  return entry;
}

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
  Checker(const std::vector<std::string>& lines, bool prefixes_changed)
      : walk_(lines), prefixes_changed_(prefixes_changed) {}

  DocumentFacts run() {
    const ordwell::Settings& s = ordwell::settings();
    const ordwell::ConvertState& convert = ordwell::convert_state();
    if (s.no_unbindall == 0 || convert.exec_seen) start_block();
    binds();
    variables();
    if (convert.alias_seen) aliases();
    walk_.expect("");
    walk_.expect("");
    walk_.expect("// End Of File");
    walk_.expect("");
    FUZZ_CHECK(!walk_.more(), "lines after the end marker: " + printable(walk_.peek()));
    return facts_;
  }

 private:
  void note_line(const std::string& line) {
    if (check_raw_line_feeds(line)) facts_.reads_back_unchanged = false;
    if (line.size() + 3 > kLongestReadableLine) facts_.reads_back_unchanged = false;
  }

  void start_block() {
    const ordwell::Settings& s = ordwell::settings();
    walk_.banner("CFG START");
    walk_.expect(std::string("\t// ") + s.intro_msg);
    walk_.expect("");
    if (s.no_unbindall == 0) {
      walk_.expect("\t// Reset Binds");
      walk_.expect("\tunbindall");
      walk_.expect("");
    }
    if (ordwell::convert_state().exec_seen) {
      walk_.expect("\t// Exec Configs");
      std::size_t count = 0;
      std::set<std::string> names;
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
        std::string name = line.substr(7, line.size() - 8);
        FUZZ_CHECK(!name.empty() && names.insert(name).second, "exec name twice: " + printable(line));
      }
      FUZZ_CHECK(count == ordwell::convert_state().exec_list.size(), "exec line count");
      walk_.expect("");
    }
  }

  void binds() {
    walk_.banner("BINDS");
    const ordwell::BindState& state = ordwell::bind_state();
    const int32_t column = ordwell::settings().blanks_binds;
    for (int c = 0; c < ordwell::kKeyCategoryCount; ++c) {
      FUZZ_CHECK(state.seen[c] == !state.lists[c].empty(), "bind seen flag vs. list");
      if (!state.seen[c]) continue;
      walk_.expect(std::string("\t// ") + ordwell::key_category_title(static_cast<ordwell::KeyCategory>(c)));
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
        EntryLine entry = parse_entry(line, "\tbind\t\"", column, false);
        if (!entry.exact) {
          facts_.reads_back_unchanged = false;
          continue;
        }
        FUZZ_CHECK(keys.insert(entry.name).second, "bind key twice in a group: " + printable(line));
      }
      FUZZ_CHECK(count == state.lists[c].size(), "bind line count of a group");
      walk_.expect("");
    }
    walk_.expect("");
  }

  // The group a variable name belongs to: the first matching prefix, or -1.
  static int group_of(const std::string& name) {
    const ordwell::PrefixList& prefixes = ordwell::settings().prefixes;
    for (int i = 0; i < prefixes.count; ++i) {
      if (begins(name, prefixes.items[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  }

  void variable_group(const std::string& title, const ordwell::EntryList& list, int group) {
    const ordwell::Settings& s = ordwell::settings();
    const std::string lead = s.seta ? "\tseta\t\"" : "\tset\t\"";
    walk_.expect("\t// " + title);
    std::size_t count = 0;
    std::set<std::string> names;
    while (begins(walk_.peek(), "\tset")) {
      std::string line = walk_.take();
      note_line(line);
      ++count;
      FUZZ_CHECK(begins(line, lead), "variable line with the wrong command word: " + printable(line));
      EntryLine entry = parse_entry(line, lead, s.blanks_sets, true);
      if (!entry.exact) {
        facts_.reads_back_unchanged = false;
        continue;
      }
      if (std::any_of(entry.flag.begin(), entry.flag.end(), scanner_blank)) facts_.reads_back_unchanged = false;
      FUZZ_CHECK(names.insert(entry.name).second, "variable twice in a group: " + printable(line));
      FUZZ_CHECK(prefixes_changed_ || group_of(entry.name) == group,
                 "variable " + printable(entry.name) + " written under " + title);
    }
    FUZZ_CHECK(count == list.size(), "variable line count of " + title);
    walk_.expect("");
  }

  void variables() {
    walk_.banner("CONSOLE VARIABLES");
    const ordwell::VariableState& state = ordwell::variable_state();
    const ordwell::PrefixList& prefixes = ordwell::settings().prefixes;
    for (int i = 0; i < prefixes.count; ++i) {
      if (!state.seen[static_cast<std::size_t>(i)]) continue;
      variable_group("Set " + prefixes.items[static_cast<std::size_t>(i)],
                     state.groups[static_cast<std::size_t>(i)], i);
    }
    if (state.others_seen) variable_group("Set Others", state.others, -1);
    walk_.expect("");
  }

  void aliases() {
    walk_.banner("ALIASES");
    const int32_t column = ordwell::settings().blanks_aliases;
    std::size_t count = 0;
    std::set<std::string> names;
    while (begins(walk_.peek(), "\talias\t\"")) {
      std::string line = walk_.take();
      note_line(line);
      ++count;
      EntryLine entry = parse_entry(line, "\talias\t\"", column, false);
      if (!entry.exact) {
        facts_.reads_back_unchanged = false;
        continue;
      }
      FUZZ_CHECK(names.insert(entry.name).second, "alias twice: " + printable(line));
    }
    FUZZ_CHECK(count == ordwell::convert_state().alias_list.size(), "alias line count");
    walk_.expect("");
  }

  Walker walk_;
  bool prefixes_changed_;
  DocumentFacts facts_;
};

}  // namespace

DocumentFacts check_document(const std::string& doc, bool prefixes_changed) {
  static const std::string kTail = " \r\n \r\n// End Of File \r\n \r\n";
  FUZZ_CHECK(doc.size() >= kTail.size() && doc.compare(doc.size() - kTail.size(), kTail.size(), kTail) == 0,
             "the output does not end with the end marker and one blank line");
  std::vector<std::string> lines = split_lines(doc);
  return Checker(lines, prefixes_changed).run();
}

}  // namespace fuzz
