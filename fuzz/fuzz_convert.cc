// Whole conversions of an arbitrary input, each compared with the plain
// model of the rules (model_collect.h):
//   - a run object reads the input and writes the document: its collections,
//     its notes and the output bytes must equal the model's, and the output
//     must have the document's shape (document_check.h);
//   - the in-memory entry (convert_text) gives the same output and notes and
//     exactly its four log texts; converting the same input again gives the
//     same bytes;
//   - the output, converted in turn, is collected on its own: nothing of the
//     first input reaches it. When every entry of the first output reads back
//     unchanged, the second output holds the same lines (in the same order
//     when sorting is off);
//   - the file-to-file run writes the same bytes, reports exactly the success
//     messages and leaves no temporary file;
//   - notes: every line number lies within the input's lines, notes come in
//     line order, and the input turned into comment and blank lines only
//     gets none.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/limits.h"
#include "common/progress_log.h"
#include "common/settings.h"
#include "engine/binds.h"
#include "engine/conversion.h"
#include "engine/convert_file.h"
#include "engine/notes.h"
#include "fuzz/document_check.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/model_collect.h"
#include "fuzz/model_text.h"

namespace {

using fuzz::printable;

constexpr char kPrefixesFilled[] = "\r\nFailed to load prefixes, using default...";

// Settings picked from the input's hash, so seed configs keep every byte.
// The model gets the same values, written down separately.
void choose_settings(uint64_t h, ordwell::Settings& s, fuzz::ModelSettings& m) {
  static const int32_t kColumns[] = {30, 20, 0, -3, 1, 12, 30, 20, 1024, 1025, 2, 7, INT32_MAX, INT32_MIN, 1023, 5};
  static const char* const kIntros[] = {nullptr, "", "Made by hand // with \"quotes\"", "  tabs\tand blanks  "};
  static const char* const kHandPrefixes[] = {"r_", "", "cg_draw", "cg_", "Set", "bind"};
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";  // 50

  ordwell::apply_default_options(s);
  s.no_sort = (h >> 0) & 1;
  s.seta = (h >> 1) & 1;
  s.no_unbindall = (h >> 2) & 1;
  s.blanks_sets = kColumns[(h >> 3) & 15];
  s.blanks_binds = kColumns[(h >> 7) & 15];
  s.blanks_aliases = kColumns[(h >> 11) & 15];
  if (const char* intro = kIntros[(h >> 15) & 3]) std::strcpy(s.intro_msg, intro);
  std::vector<std::string> prefixes;
  switch ((h >> 17) & 3) {
    case 0:  // left empty: the built-in list stands in from the first variable
      break;
    case 1:  // a hand-made list, an empty prefix (matches every name) included
      prefixes.assign(std::begin(kHandPrefixes), std::end(kHandPrefixes));
      break;
    case 2:
      ordwell::reset_default_prefixes(s.prefixes);
      break;
    default:  // a full list
      for (std::size_t i = 0; i < 50; ++i) prefixes.emplace_back(1, kLetters[i]);
      break;
  }
  for (const std::string& p : prefixes) {
    char copy[16];
    std::strcpy(copy, p.c_str());
    FUZZ_CHECK(ordwell::add_prefix(s.prefixes, copy), "add_prefix refused " + p);
  }

  m.no_sort = s.no_sort != 0;
  m.seta = s.seta != 0;
  m.no_unbindall = s.no_unbindall != 0;
  m.blanks_sets = s.blanks_sets;
  m.blanks_binds = s.blanks_binds;
  m.blanks_aliases = s.blanks_aliases;
  m.intro = s.intro_msg;
  m.prefixes.clear();
  for (int32_t i = 0; i < s.prefixes.count; ++i) m.prefixes.push_back(s.prefixes.items[static_cast<std::size_t>(i)]);
}

void collect(const char* key, const char* value, void* context) {
  static_cast<fuzz::Pairs*>(context)->emplace_back(key, value);
}

void expect_list(const ordwell::EntryList& list, const fuzz::Pairs& model, const std::string& what) {
  fuzz::Pairs seen;
  list.for_each(collect, &seen);
  if (seen == model) return;
  std::string detail = what + ": engine has";
  for (const auto& p : seen) detail += " [" + printable(p.first, 60) + "=" + printable(p.second, 60) + "]";
  detail += "\nexpected";
  for (const auto& p : model) detail += " [" + printable(p.first, 60) + "=" + printable(p.second, 60) + "]";
  FUZZ_CHECK(false, detail);
}

// The run object's collections (sorted by its write) equal the model's.
void expect_collections(const ordwell::Conversion& c, const fuzz::ModelRun& run) {
  FUZZ_CHECK(c.used_default_prefixes() == run.used_default_prefixes, "built-in prefixes standing in");
  const ordwell::PrefixList& prefixes = c.variables().prefixes();
  FUZZ_CHECK(static_cast<std::size_t>(prefixes.count) == run.prefixes.size(), "prefix count in force");
  for (std::size_t i = 0; i < run.prefixes.size(); ++i) {
    FUZZ_CHECK(prefixes.items[i] == run.prefixes[i], "prefix " + std::to_string(i));
  }
  expect_list(c.exec_list(), run.exec.pairs, "exec list");
  expect_list(c.alias_list(), run.alias.pairs, "alias list");
  for (std::size_t k = 0; k < fuzz::kModelCategories; ++k) {
    expect_list(c.binds().list(static_cast<ordwell::KeyCategory>(k)), run.binds[k].pairs,
                "bind category " + std::to_string(k));
  }
  for (std::size_t i = 0; i < fuzz::kModelGroups; ++i) {
    expect_list(c.variables().group(static_cast<int>(i)), run.groups[i].pairs, "variable group " + std::to_string(i));
  }
  expect_list(c.variables().others(), run.others.pairs, "Set Others");
}

std::string describe(const std::vector<ordwell::Note>& notes) {
  std::string out;
  for (const ordwell::Note& n : notes) out += printable(ordwell::describe_note(n), 120) + "\n";
  return out;
}

void expect_notes(const std::vector<ordwell::Note>& notes, const fuzz::ModelRun& run, const std::string& input) {
  const std::size_t line_count = run.lines.size();
  std::vector<fuzz::ModelNote> seen;
  uint32_t previous = 0;
  for (const ordwell::Note& n : notes) {
    FUZZ_CHECK(n.line >= 1 && n.line <= line_count,
               "note on line " + std::to_string(n.line) + " of " + std::to_string(line_count));
    FUZZ_CHECK(n.line >= previous, "notes out of line order:\n" + describe(notes));
    previous = n.line;
    const bool replaced = n.kind == ordwell::NoteKind::kReplaced;
    FUZZ_CHECK(!replaced || (n.by_line >= n.line && n.by_line <= line_count), "winning line of a replaced note");
    std::string want = std::to_string(n.line) + ": " + ordwell::note_kind_name(n.kind) + ": " + n.text;
    if (replaced) want += " (line " + std::to_string(n.by_line) + " wins)";
    FUZZ_CHECK(ordwell::describe_note(n) == want, "describe_note: " + printable(ordwell::describe_note(n)));

    fuzz::ModelNote m;
    m.line = n.line;
    m.kind = ordwell::note_kind_name(n.kind);
    m.text = n.text;
    m.by_line = n.by_line;
    seen.push_back(m);
  }
  std::sort(seen.begin(), seen.end());
  FUZZ_CHECK(seen == run.notes, "notes of " + printable(input, 600) + "\nengine:\n" + fuzz::describe_notes(seen) +
                                    "expected:\n" + fuzz::describe_notes(run.notes));

  std::size_t distinct = 0;
  for (std::size_t i = 0; i < run.notes.size(); ++i) distinct += i == 0 || run.notes[i].line != run.notes[i - 1].line;
  FUZZ_CHECK(ordwell::noted_line_count(notes) == distinct, "noted_line_count");
  if (run.only_blank_and_comment_lines) {
    FUZZ_CHECK(notes.empty(), "notes for a config of blank and comment lines:\n" + describe(notes));
  }
}

struct Converted {
  std::string output;
  fuzz::ModelRun model;
  fuzz::DocumentFacts facts;
  std::vector<ordwell::Note> notes;
};

// One run object over input, checked against the model from scratch.
Converted convert_and_check(const std::string& input, const ordwell::Settings& settings,
                            const fuzz::ModelSettings& model_settings) {
  Converted result;
  result.model = fuzz::model_convert(input, model_settings);
  fuzz::RecordingLog log;
  ordwell::Conversion conversion(settings, log);
  conversion.read(input);
  result.notes = conversion.notes();
  result.output = conversion.write();

  const std::string want_log = result.model.used_default_prefixes ? kPrefixesFilled : "";
  FUZZ_CHECK(log.joined() == want_log, "run log: " + printable(log.joined()));
  expect_collections(conversion, result.model);
  expect_notes(result.notes, result.model, input);
  const std::string expected = fuzz::model_document(result.model, model_settings);
  FUZZ_CHECK(result.output == expected, "output of " + printable(input, 600) + ":\n" + printable(result.output, 3000) +
                                            "\n--- expected\n" + printable(expected, 3000));
  result.facts = fuzz::check_document(result.output, result.model, model_settings);
  return result;
}

bool same_notes(const std::vector<ordwell::Note>& a, const std::vector<ordwell::Note>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].line != b[i].line || a[i].kind != b[i].kind || a[i].text != b[i].text || a[i].by_line != b[i].by_line) {
      return false;
    }
  }
  return true;
}

// The in-memory entry: same output and notes as the run object, its log.
void check_convert_text(const std::string& input, const ordwell::Settings& settings, const Converted& first) {
  ordwell::ConversionResult result = ordwell::convert_text(input, settings);
  FUZZ_CHECK(result.output == first.output, "convert_text gave other bytes than the run object (or a first run)");
  FUZZ_CHECK(same_notes(result.notes, first.notes), "convert_text gave other notes");
  FUZZ_CHECK(result.used_default_prefixes == first.model.used_default_prefixes, "convert_text: built-in prefixes");
  std::string want = "Reading from config...";
  if (first.model.used_default_prefixes) want += kPrefixesFilled;
  want += "Done.\r\nWriting to config...Done.\r\n";
  FUZZ_CHECK(result.log == want, "convert_text log: " + printable(result.log));
}

// The file-to-file run over the same input.
void check_file_run(const uint8_t* data, std::size_t size, const ordwell::Settings& settings, const Converted& first) {
  const std::string dir = fuzz::scratch_dir();
  const std::string input = dir + "/in.cfg";
  const std::string output = dir + "/out.cfg";
  fuzz::write_file(input, data, size);
  std::vector<char> path(output.begin(), output.end());
  path.resize(std::max<std::size_t>(path.size() + 1, ordwell::kOutputPathSize), '\0');
  fuzz::RecordingLog log;
  ordwell::FileConversion run = ordwell::convert_config(input.c_str(), path.data(), path.size(), settings, log);
  std::string want = "Openning files...Done.\r\nReading from config...";
  if (first.model.used_default_prefixes) want += kPrefixesFilled;
  want += "Done.\r\nWriting to config...Done.\r\nClosing files...Done. Success!\r\n";
  FUZZ_CHECK(run.success && log.joined() == want, "log of a file conversion: " + printable(log.joined()));
  FUZZ_CHECK(same_notes(run.notes, first.notes), "file conversion gave other notes");
  FUZZ_CHECK(fuzz::read_file(output) == first.output, "file conversion wrote other bytes");
  FUZZ_CHECK((fuzz::list_dir(dir) == std::vector<std::string>{"in.cfg", "out.cfg"}),
             "files left in the output directory");
  fuzz::empty_dir(dir);
}

// The input's lines turned into comments, with blank lines between, under
// line ends of every kind: such a config stores nothing and gets no note.
void check_comments_only(const fuzz::ModelRun& run, const ordwell::Settings& settings, uint64_t h) {
  static const char* const kEnds[] = {"\r\n", "\n", "\r"};
  std::string config;
  for (std::size_t i = 0; i < run.lines.size(); ++i) {
    const std::string& line = run.lines[i];
    // A longer line would reach a second piece, outside the comment.
    if (line.size() + 3 <= ordwell::kMaxLinePiece) config += "// " + line;
    config += kEnds[(h >> (i % 60)) % 3];
    if ((h >> (i % 53)) & 1) config += std::string(i % 4, ' ') + "\t" + kEnds[i % 3];
  }
  ordwell::ConversionResult result = ordwell::convert_text(config, settings);
  FUZZ_CHECK(result.notes.empty(), "notes for comments only:\n" + describe(result.notes));
  FUZZ_CHECK(result.output.find("\tbind\t") == std::string::npos && result.output.find("\tset") == std::string::npos &&
                 result.output.find("\talias\t") == std::string::npos &&
                 result.output.find("\texec\t") == std::string::npos,
             "entries from comments: " + printable(result.output, 2000));
}

std::vector<std::string> split_at_line_ends(const std::string& doc) {
  std::vector<std::string> lines;
  std::size_t start = 0, end;
  while ((end = doc.find(" \r\n", start)) != std::string::npos) {
    lines.push_back(doc.substr(start, end - start));
    start = end + 3;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The sort is quadratic by design: thousands of distinct keys only slow
  // the search down (and could pass the time limit), so such inputs are
  // left out. Real configs have a few hundred lines.
  if (size > 64 * 1024) return 0;
  std::size_t line_ends = 0;
  for (std::size_t i = 0; i < size; ++i) line_ends += data[i] == '\n' || data[i] == '\r';
  if (line_ends > 3000) return 0;

  const uint64_t h = fuzz::hash_bytes(data, size);
  ordwell::Settings settings;
  fuzz::ModelSettings model_settings;
  choose_settings(h, settings, model_settings);
  const std::string input(reinterpret_cast<const char*>(data), size);

  const Converted first = convert_and_check(input, settings, model_settings);
  check_convert_text(input, settings, first);

  // The output is a different input: it is collected on its own.
  const Converted second = convert_and_check(first.output, settings, model_settings);
  if (first.facts.reads_back_unchanged) {
    if (model_settings.no_sort) {
      FUZZ_CHECK(second.output == first.output, "second output differs:\n" + printable(first.output, 2000) +
                                                    "\n---\n" + printable(second.output, 2000));
    } else {
      std::vector<std::string> a = split_at_line_ends(first.output), b = split_at_line_ends(second.output);
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      FUZZ_CHECK(a == b, "second output holds other lines:\n" + printable(first.output, 2000) + "\n---\n" +
                             printable(second.output, 2000));
    }
  }

  // The first input again, after another one: the same bytes.
  check_convert_text(input, settings, first);
  check_file_run(data, size, settings, first);
  check_comments_only(first.model, settings, h);
  return 0;
}
