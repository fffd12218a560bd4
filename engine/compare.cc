#include "engine/compare.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/command_word.h"
#include "engine/conversion.h"
#include "engine/document.h"

namespace ordwell {
namespace {

// The entries of one group: each key's whole tidy line, and the keys in
// the order they came.
struct TidyLines {
  std::unordered_map<std::string, std::string> by_key;
  // What is compared: the line with the name as compared (the same line
  // unless case is folded).
  std::unordered_map<std::string, std::string> compared;
  std::vector<std::string> keys;
};
using LineWriter = std::function<void(const char* key, const char* value, OutputText& out)>;

// A tidy line without its line end: the form a person reads on a terminal.
std::string strip_line_end(std::string line) {
  const std::string end = kLineEnd;
  if (line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0) {
    line.resize(line.size() - end.size());
  }
  return line;
}

// Adds the tidy lines of list; fold_case: the names are compared as the
// games compare cvar names, without ASCII case.
void add_tidy_lines(const EntryList& list, const LineWriter& write_line, bool fold_case,
                    TidyLines& lines) {
  for (const EntryView entry : list) {
    std::string line;
    OutputText out(line);
    write_line(entry.key, entry.value, out);
    std::string name = entry.key;
    std::string compared = line;
    if (fold_case) {
      lowercase_ascii(name);
      compared.clear();
      OutputText folded(compared);
      write_line(name.c_str(), entry.value, folded);
    }
    lines.by_key[name] = strip_line_end(std::move(line));
    lines.compared[name] = std::move(compared);
    lines.keys.push_back(std::move(name));
  }
}

TidyLines tidy_lines(const EntryList& list, const LineWriter& write_line) {
  TidyLines lines;
  add_tidy_lines(list, write_line, false, lines);
  return lines;
}

// Appends the "-" and "+" lines of two sets of tidy lines, in the order
// the tidy output would list the keys.
void compare_lines(const TidyLines& a_lines, const TidyLines& b_lines, bool no_sort,
                   std::string& diff) {
  EntryList keys;
  for (const TidyLines* lines : {&a_lines, &b_lines}) {
    for (const std::string& key : lines->keys) keys.add_or_replace(key.c_str(), "");
  }
  keys.sort_entries(no_sort);
  for (const EntryView entry : keys) {
    const auto in_a = a_lines.by_key.find(entry.key);
    const auto in_b = b_lines.by_key.find(entry.key);
    const bool has_a = in_a != a_lines.by_key.end();
    const bool has_b = in_b != b_lines.by_key.end();
    if (has_a && has_b && a_lines.compared.at(entry.key) == b_lines.compared.at(entry.key)) continue;
    if (has_a) diff += "-" + in_a->second + "\n";
    if (has_b) diff += "+" + in_b->second + "\n";
  }
}

// Compares one group of both configs (the same group, since both were
// converted with the same settings).
void compare_group(const EntryList& a, const EntryList& b, const LineWriter& write_line,
                   bool no_sort, std::string& diff) {
  if (a.empty() && b.empty()) return;
  compare_lines(tidy_lines(a, write_line), tidy_lines(b, write_line), no_sort, diff);
}

// Every variable of a conversion, whatever its group: a name spelt in
// another case may sit in another group, and is still the same variable.
TidyLines variable_lines(const VariableGroups& groups, const LineWriter& write_line) {
  TidyLines lines;
  for (int i = 0; i < kMaxPrefixes; ++i) add_tidy_lines(groups.group(i), write_line, true, lines);
  add_tidy_lines(groups.others(), write_line, true, lines);
  return lines;
}

// One section: its heading once, before its first difference.
void append_section(const char* title, const std::string& lines, std::string& text) {
  if (lines.empty()) return;
  text += "// ** ";
  text += title;
  text += "\n";
  text += lines;
}

}  // namespace

CompareResult compare_configs(std::string_view a, std::string_view b, const Settings& settings) {
  NullLog log;
  Conversion first(settings, log);
  Conversion second(settings, log);
  first.read(a);
  second.read(b);
  const bool no_sort = settings.no_sort != 0;

  std::string binds;
  const LineWriter bind_line = [&settings](const char* key, const char* value, OutputText& out) {
    write_bind_line(key, value, settings.blanks_binds, out);
  };
  for (int i = 0; i < kKeyCategoryCount; ++i) {
    const auto category = static_cast<KeyCategory>(i);
    compare_group(first.binds().list(category), second.binds().list(category), bind_line, no_sort,
                  binds);
  }

  std::string variables;
  const LineWriter variable_line = [&settings](const char* name, const char* stored,
                                               OutputText& out) {
    write_variable_line(name, stored, settings.seta != 0, settings.blanks_sets, out);
  };
  compare_lines(variable_lines(first.variables(), variable_line),
                variable_lines(second.variables(), variable_line), no_sort, variables);

  std::string aliases;
  const LineWriter alias_line = [&settings](const char* name, const char* text, OutputText& out) {
    write_alias_line(name, text, settings.blanks_aliases, out);
  };
  compare_group(first.alias_list(), second.alias_list(), alias_line, no_sort, aliases);

  // Exec lines are never sorted in the output; here they are, so that
  // only the names count.
  std::string execs;
  const LineWriter exec_line = [](const char* name, const char*, OutputText& out) {
    write_exec_line(name, out);
  };
  compare_group(first.exec_list(), second.exec_list(), exec_line, false, execs);

  CompareResult result;
  append_section("BINDS", binds, result.text);
  append_section("CONSOLE VARIABLES", variables, result.text);
  append_section("ALIASES", aliases, result.text);
  append_section("EXEC CONFIGS", execs, result.text);
  result.same = result.text.empty();
  return result;
}

}  // namespace ordwell
