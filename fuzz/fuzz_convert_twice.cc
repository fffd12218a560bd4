// A conversion is a function of its input and options alone:
//   - tidying the tidied config gives the same bytes, whatever the options
//     (but for inputs with a "/*": a block spanning lines keeps whatever it
//     encloses as comment lines, Ordwell's own banners among them; and for
//     inputs with a comment that reads as one of Ordwell's own titles,
//     "// Set" or "// Letters": kept, it is taken for a title the second
//     time, until the kept comments are told apart from titles; and for
//     inputs with a clearing command holding a quote that opens inside a
//     word: kept as written, it goes after the settings, where the second
//     reading lets it clear them, until such commands keep their place);
//   - a second run of the input, after the run of its tidied config, gives
//     the same bytes as the first.
// Three conversions per input: the input, its tidied config, the input again.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/settings.h"
#include "engine/conversion.h"
#include "engine/own_lines.h"
#include "fuzz/convert_settings.h"
#include "fuzz/fuzz_support.h"

namespace {

using fuzz::printable;

// What a long config holds, a few hundred bytes of it hold too; the
// second conversion reads the tidied config, up to 1024 blanks a line.
constexpr std::size_t kMaxFuzzInput = 1024;

// A "//" comment whose text, kept on a line of its own as Ordwell writes
// such lines, would read back as one of its own lines.
bool holds_a_comment_like_a_title(const std::string& input) {
  const auto blank = [](char c) { return static_cast<signed char>(c) <= 32; };
  for (std::size_t at = input.find("//"); at != std::string::npos; at = input.find("//", at + 2)) {
    std::size_t begin = at + 2;
    std::size_t end = begin;
    while (end < input.size() && input[end] != '\n' && input[end] != '\r') ++end;
    while (begin < end && blank(input[begin])) ++begin;
    while (end > begin && blank(input[end - 1])) --end;
    const std::string kept = "\t// " + input.substr(begin, end - begin) + " ";
    if (ordwell::own_line_kind(kept, true) != ordwell::OwnLine::kNone) return true;
  }
  return false;
}

// A line with unbind, unalias or cvar_restart (any case) and a quote that
// opens right after a word's last byte.
bool clears_with_a_quote_inside_a_word(const std::string& input) {
  const auto blank = [](char c) { return static_cast<signed char>(c) <= 32; };
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = start;
    while (end < input.size() && input[end] != '\n' && input[end] != '\r') ++end;
    std::string line = input.substr(start, end - start);
    bool inside = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '"') continue;
      if (!quoted && i > 0 && line[i - 1] != '"' && !blank(line[i - 1])) inside = true;
      quoted = !quoted;
    }
    for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (inside && (line.find("unbind") != std::string::npos || line.find("unalias") != std::string::npos ||
                   line.find("cvar_restart") != std::string::npos)) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

void check_tidied_twice_and_again(const std::string& input, const ordwell::Settings& settings) {
  const ordwell::ConversionResult first = ordwell::convert_text(input, settings);
  const ordwell::ConversionResult second = ordwell::convert_text(first.output, settings);
  FUZZ_CHECK(input.find("/*") != std::string::npos || holds_a_comment_like_a_title(input) ||
                 clears_with_a_quote_inside_a_word(input) || second.output == first.output,
             "tidying the tidied config changed it:\n" + printable(first.output, 2500) + "\n---\n" +
                 printable(second.output, 2500));
  FUZZ_CHECK(ordwell::convert_text(input, settings).output == first.output, "a second run gave other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::default_max_len(argc, argv, kMaxFuzzInput);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > kMaxFuzzInput) return 0;
  ordwell::Settings settings;
  fuzz::choose_settings(fuzz::hash_bytes(data, size), settings);
  const std::string input(reinterpret_cast<const char*>(data), size);
  check_tidied_twice_and_again(input, settings);
  return 0;
}
