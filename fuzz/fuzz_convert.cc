// Whole conversions of an arbitrary config:
//   - the tidied config leaves the game as the input did: the console model
//     of the tests (Quake Live's reading: ioquake3 with alias) gives the
//     same binds, variables and flags, aliases and commands in order for
//     both, with the options that keep the game's state (unbindall not
//     left out, no seta for plain set), on inputs within the model's reach;
//   - tidying the tidied config gives the same bytes, whatever the options;
//   - the run object, the in-memory entry (with exactly its log) and the
//     file-to-file run give the same bytes and notes, and a second run of
//     the same input too;
//   - notes: every line number lies within the input's lines and notes
//     come in line order; the input turned into comment and blank lines
//     only stores nothing and gets no note but for a kept comment's ";".
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/limits.h"
#include "common/settings.h"
#include "engine/console_commands.h"
#include "engine/conversion.h"
#include "engine/document.h"
#include "engine/notes.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/model_text.h"
#include "runs/config_run.h"
#include "tests/support/console_model.h"

namespace {

using fuzz::printable;

constexpr char kPrefixesFilled[] = "\r\nFailed to load prefixes, using default...";
// Larger inputs only slow the search: every check runs several whole
// conversions, and what a long config holds, a few KB of it hold too (the
// corpus configs are cut to this size when they are read as seeds).
constexpr std::size_t kMaxFuzzInput = 4 * 1024;
// Lines the console model reads as the games do: the games cut longer
// commands (and Ordwell reads longer lines in pieces).
constexpr std::size_t kMaxModelLine = 1000;

// Settings picked from the input's hash, so seed configs keep every byte.
void choose_settings(uint64_t h, ordwell::Settings& s) {
  static const int32_t kColumns[] = {30, 20, 0, -3, 1, 12, 30, 20, 1024, 1025, 2, 7, INT32_MAX, INT32_MIN, 1023, 5};
  static const char* const kIntros[] = {nullptr, "", "Made by hand // with \"quotes\"", "  tabs\tand blanks  "};
  static const char* const kHandPrefixes[] = {"r_", "", "cg_draw", "cg_", "Set", "bind"};
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";  // 50

  ordwell::apply_default_options(s);
  s.no_sort = (h >> 0) & 1;
  s.seta = (h >> 1) & 1;
  s.no_unbindall = (h >> 2) & 1;
  s.keep_comments = ((h >> 21) & 3) != 0;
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
}

std::string describe(const std::vector<ordwell::Note>& notes) {
  std::string out;
  for (const ordwell::Note& n : notes) out += printable(ordwell::describe_note(n), 120) + "\n";
  return out;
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

void check_notes(const std::vector<ordwell::Note>& notes, std::size_t line_count) {
  uint32_t previous = 0;
  for (const ordwell::Note& n : notes) {
    FUZZ_CHECK(n.line >= 1 && n.line <= line_count,
               "note on line " + std::to_string(n.line) + " of " + std::to_string(line_count));
    FUZZ_CHECK(n.line >= previous, "notes out of line order:\n" + describe(notes));
    previous = n.line;
    const bool by_line = n.kind == ordwell::NoteKind::kReplaced || n.kind == ordwell::NoteKind::kCleared;
    FUZZ_CHECK(!by_line || (n.by_line >= n.line && n.by_line <= line_count), "the line that won or cleared");
  }
}

// A bind of an upper-case letter: one key with the lower-case letter in
// ioquake3, another key in id's engines and Call of Duty, so Ordwell keeps
// its case and the two readings part.
bool binds_an_upper_case_letter(const std::string& text) {
  for (std::size_t at = 0; at + 4 < text.size(); ++at) {
    if (std::tolower(static_cast<unsigned char>(text[at])) != 'b') continue;
    std::string word = text.substr(at, 4);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word != "bind") continue;
    std::size_t key = at + 4;
    while (key < text.size() && text[key] != '\n' && text[key] != '\r' &&
           static_cast<signed char>(text[key]) <= 32) {
      ++key;
    }
    if (key < text.size() && text[key] == '"') ++key;
    if (key >= text.size() || text[key] < 'A' || text[key] > 'Z') continue;
    const char after = key + 1 < text.size() ? text[key + 1] : ' ';
    if (static_cast<signed char>(after) <= 32 || after == '"') return true;
  }
  return false;
}

// "alias bind x": whether a later "bind k v" then calls the alias or binds a
// key depends on the engine (Quake, Quake 2 and DarkPlaces run the command,
// Xash3D and the model the alias); Ordwell keeps it a bind.
bool defines_an_alias_named_like_a_command(const std::string& lowered) {
  static const char* const kOwnWords[] = {"bind",  "unbind",  "unbindall",  "set",          "seta", "sets",
                                          "setu",  "exec",    "alias",      "unalias",      "unaliasall",
                                          "cvar_restart"};
  const auto blank = [](char c) { return static_cast<signed char>(c) <= 32; };
  for (std::size_t at = lowered.find("alias"); at != std::string::npos; at = lowered.find("alias", at + 1)) {
    std::size_t i = at + 5;
    while (i < lowered.size() && blank(lowered[i])) ++i;
    if (i < lowered.size() && lowered[i] == '"') ++i;
    std::size_t end = i;
    while (end < lowered.size() && !blank(lowered[end]) && lowered[end] != '"' && lowered[end] != ';') ++end;
    const std::string name = lowered.substr(i, end - i);
    for (const char* word : kOwnWords) {
      if (name == word) return true;
    }
  }
  return false;
}

// Inputs the console model reads as Ordwell does. Outside them the two
// readings part on purpose or by the model's limits: a NUL byte (the games
// stop there), "/*" comments that span lines, a "//" inside a word (ioquake3
// ends the word there), a quote opening inside a word (kept as written and
// run after the settings, since engines read it two ways), upper-case letter
// keys, Warsow's set words, aliases named after a word Ordwell reads itself,
// and very long lines.
bool within_the_model(const std::string& text) {
  if (text.find('\0') != std::string::npos || text.find("/*") != std::string::npos) return false;
  if (binds_an_upper_case_letter(text)) return false;
  // Warsow's setau / setas: variables to Ordwell, unknown commands to
  // Quake Live, whose order the sorting changes.
  std::string lowered = text;
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lowered.find("setau") != std::string::npos || lowered.find("setas") != std::string::npos) return false;
  if (defines_an_alias_named_like_a_command(lowered)) return false;
  for (const std::string& line : fuzz::model_split_lines(text)) {
    if (line.size() > kMaxModelLine) return false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"' && !quoted && i > 0 && line[i - 1] != '"' && static_cast<signed char>(line[i - 1]) > 32) {
        return false;
      }
      if (line[i] == '"') quoted = !quoted;
    }
    quoted = false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      const char c = line[i];
      if (c == '"') quoted = !quoted;
      if (quoted || c != '/' || line[i + 1] != '/') continue;
      const char before = i == 0 ? ' ' : line[i - 1];
      const bool word_start = static_cast<signed char>(before) <= 32 || before == '"';
      if (!word_start) return false;
      break;
    }
  }
  return true;
}

const ordwell_test::CommandNames& command_names() {
  static const ordwell_test::CommandNames names = [] {
    ordwell_test::CommandNames all;
    for (std::size_t i = 0; i < ordwell::kConsoleCommandCount; ++i) all.insert(ordwell::kConsoleCommandNames[i]);
    return all;
  }();
  return names;
}

void check_same_state(const std::string& input, const std::string& tidied) {
  using ordwell_test::Game;
  const ordwell_test::ConsoleState before = ordwell_test::exec_config(input, Game::kQuakeLive, command_names(), true);
  const ordwell_test::ConsoleState after = ordwell_test::exec_config(tidied, Game::kQuakeLive, command_names(), true);
  FUZZ_CHECK(before == after, "the tidied config leaves another state:\n" + printable(before.difference(after), 2000) +
                                  "\n--- input\n" + printable(input, 1500) + "\n--- tidied\n" + printable(tidied, 3000));
}

// The file-to-file run over the same input.
void check_file_run(const uint8_t* data, std::size_t size, const ordwell::Settings& settings,
                    const ordwell::ConversionResult& first) {
  const std::string dir = fuzz::scratch_dir();
  const std::string input = dir + "/in.cfg";
  const std::string output = dir + "/out.cfg";
  fuzz::write_file(input, data, size);
  fuzz::RecordingLog log;
  ordwell::RunRequest request;
  request.input = input;
  request.output = output;
  ordwell::RunOutcome run = ordwell::tidy_config(request, settings, log);
  std::string want = "Openning files...Done.\r\nReading from config...";
  if (first.used_default_prefixes) want += kPrefixesFilled;
  want += "Done.\r\nWriting to config...Done.\r\n";
  want += ordwell::output_size_message(first.output.size());
  want += "Closing files...Done. Success!\r\n";
  FUZZ_CHECK(run.success && log.joined() == want, "log of a file conversion: " + printable(log.joined()));
  FUZZ_CHECK(same_notes(run.notes, first.notes), "file conversion gave other notes");
  FUZZ_CHECK(fuzz::read_file(output) == first.output, "file conversion wrote other bytes");
  FUZZ_CHECK((fuzz::list_dir(dir) == std::vector<std::string>{"in.cfg", "out.cfg"}),
             "files left in the output directory");
  fuzz::empty_dir(dir);
}

// The input's lines turned into comments, with blank lines between, under
// line ends of every kind: such a config stores nothing and gets no note.
void check_comments_only(const std::vector<std::string>& lines, const ordwell::Settings& settings, uint64_t h) {
  static const char* const kEnds[] = {"\r\n", "\n", "\r"};
  std::string config;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // A longer line would reach a second piece, outside the comment.
    if (line.size() + 3 <= ordwell::kMaxLinePiece) config += "// " + line;
    config += kEnds[(h >> (i % 60)) % 3];
    if ((h >> (i % 53)) & 1) config += std::string(i % 4, ' ') + "\t" + kEnds[i % 3];
  }
  ordwell::ConversionResult result = ordwell::convert_text(config, settings);
  for (const ordwell::Note& note : result.notes) {
    // A kept comment's ";" is worth a note: some games run what follows it.
    FUZZ_CHECK(note.kind == ordwell::NoteKind::kCommentSemicolon && settings.keep_comments != 0,
               "notes for comments only:\n" + describe(result.notes));
  }
  // Line starts only: a kept comment may hold any text.
  FUZZ_CHECK(result.output.find("\n\tbind\t") == std::string::npos && result.output.find("\n\tset") == std::string::npos &&
                 result.output.find("\n\talias\t") == std::string::npos &&
                 result.output.find("\n\texec\t") == std::string::npos,
             "entries from comments: " + printable(result.output, 2000));
}

}  // namespace

// Tells libFuzzer the size cap unless the command line names one, so that
// it cuts longer seeds and makes no longer inputs instead of handing over
// inputs that would be returned unread.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> args;
  static std::string max_len = "-max_len=" + std::to_string(kMaxFuzzInput);
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return 0;
  }
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + 1, &max_len[0]);
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > kMaxFuzzInput) return 0;
  const uint64_t h = fuzz::hash_bytes(data, size);
  ordwell::Settings settings;
  choose_settings(h, settings);
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string decoded = fuzz::model_decode(input);
  const std::vector<std::string> lines = fuzz::model_split_lines(decoded);

  // The run object.
  fuzz::RecordingLog run_log;
  ordwell::Conversion conversion(settings, run_log);
  conversion.read(input);
  const std::vector<ordwell::Note> run_notes = conversion.notes();
  const std::string run_output = conversion.write();
  check_notes(run_notes, lines.size());

  // The in-memory entry: the same bytes and notes, exactly its log.
  const ordwell::ConversionResult first = ordwell::convert_text(input, settings);
  FUZZ_CHECK(first.output == run_output, "convert_text gave other bytes than the run object");
  FUZZ_CHECK(same_notes(first.notes, run_notes), "convert_text gave other notes");
  std::string want = "Reading from config...";
  if (first.used_default_prefixes) want += kPrefixesFilled;
  want += "Done.\r\nWriting to config...Done.\r\n";
  want += ordwell::output_size_message(first.output.size());
  FUZZ_CHECK(first.log == want, "convert_text log: " + printable(first.log));

  // Tidy twice, same file. (A /* */ block spanning lines keeps whatever
  // it encloses as comment lines, Ordwell's own banners among them, so
  // such inputs are left out here.)
  const ordwell::ConversionResult second = ordwell::convert_text(first.output, settings);
  FUZZ_CHECK(input.find("/*") != std::string::npos || second.output == first.output, "tidying the tidied config changed it:\n" + printable(first.output, 2500) +
                                                "\n---\n" + printable(second.output, 2500));

  // Same game, same state.
  if (settings.no_unbindall == 0 && settings.seta == 0 && within_the_model(decoded)) {
    check_same_state(decoded, first.output);
  }

  // The same input again, and from a file.
  FUZZ_CHECK(ordwell::convert_text(input, settings).output == first.output, "a second run gave other bytes");
  check_file_run(data, size, settings, first);
  check_comments_only(lines, settings, h);
  return 0;
}
