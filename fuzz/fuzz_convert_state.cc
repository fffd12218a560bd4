// What a config leaves behind in the game, before and after tidying:
//   - the tidied config leaves the game as the input did: the console model
//     of the tests (Quake Live's reading: ioquake3 with alias) gives the
//     same binds, variables and flags, aliases and commands in order for
//     the input and its tidied config, on inputs within the model's reach
//     (fuzz/model_reach.h; the two other convert targets take the rest).
//     The options come from the input's hash, but for the two that change
//     the game's state on purpose: unbindall is never left out and plain
//     set never becomes seta;
//   - the input's lines turned into comments, with blank lines between,
//     under line ends of every kind, store nothing and get no note but for
//     a kept comment's ";" (every input, under the options from its hash).
// Per input: the comment-only conversion, and within the model's reach one
// conversion of the input and two runs of the model.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/limits.h"
#include "common/settings.h"
#include "engine/conversion.h"
#include "fuzz/convert_settings.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/model_reach.h"
#include "fuzz/model_text.h"
#include "fuzz/note_checks.h"

namespace {

using fuzz::printable;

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
  const ordwell::ConversionResult result = ordwell::convert_text(config, settings);
  for (const ordwell::Note& note : result.notes) {
    // A kept comment's ";" is worth a note: some games run what follows it.
    FUZZ_CHECK(note.kind == ordwell::NoteKind::kCommentSemicolon && settings.keep_comments != 0,
               "notes for comments only:\n" + fuzz::describe(result.notes));
  }
  // Line starts only: a kept comment may hold any text.
  FUZZ_CHECK(result.output.find("\n\tbind\t") == std::string::npos && result.output.find("\n\tset") == std::string::npos &&
                 result.output.find("\n\talias\t") == std::string::npos &&
                 result.output.find("\n\texec\t") == std::string::npos,
             "entries from comments: " + printable(result.output, 2000));
}

void check_same_state(const std::string& input, const std::string& decoded, ordwell::Settings& settings) {
  settings.no_unbindall = 0;
  settings.seta = 0;
  const ordwell::ConversionResult tidied = ordwell::convert_text(input, settings);
  const ordwell_test::ConsoleState before = fuzz::quake_live_state(decoded);
  const ordwell_test::ConsoleState after = fuzz::quake_live_state(tidied.output);
  FUZZ_CHECK(before == after, "the tidied config leaves another state:\n" + printable(before.difference(after), 2000) +
                                  "\n--- input\n" + printable(input, 1500) + "\n--- tidied\n" +
                                  printable(tidied.output, 3000));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::default_max_len(argc, argv, fuzz::kMaxConvertInput);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::ConvertInput in;
  if (!fuzz::take_convert_input(data, size, in)) return 0;
  const std::string& input = in.text;
  ordwell::Settings& settings = in.settings;
  const std::string decoded = fuzz::model_decode(input);
  check_comments_only(fuzz::model_split_lines(decoded), settings, in.hash);
  if (fuzz::within_the_model(decoded)) check_same_state(input, decoded, settings);
  return 0;
}
