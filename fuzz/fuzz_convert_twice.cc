// A conversion is a function of its input and options alone:
//   - tidying the tidied config gives the same bytes, whatever the options;
//   - a second run of the input, after the run of its tidied config, gives
//     the same bytes as the first.
// The first check leaves out inputs that read back otherwise, on purpose or
// until the conversion keeps them apart (fuzz/reread_reach.h): a "/*" (a
// block spanning lines keeps whatever it encloses as comment lines,
// Ordwell's own banners among them), a comment that reads as one of
// Ordwell's own titles ("// Set", "// Letters": kept, it is taken for a
// title the second time), and a clearing command with a quote opening
// inside a word (kept as written, it goes after the settings it clears).
// Three conversions per input: the input, its tidied config, the input again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/settings.h"
#include "engine/conversion.h"
#include "fuzz/convert_settings.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/reread_reach.h"

namespace {

using fuzz::printable;

void check_tidied_twice_and_again(const std::string& input, const ordwell::Settings& settings) {
  const ordwell::ConversionResult first = ordwell::convert_text(input, settings);
  const ordwell::ConversionResult second = ordwell::convert_text(first.output, settings);
  FUZZ_CHECK(second.output == first.output || input.find("/*") != std::string::npos ||
                 fuzz::clears_with_a_quote_inside_a_word(input),
             "tidying the tidied config changed it:\n" + printable(first.output, 2500) + "\n---\n" +
                 printable(second.output, 2500));
  FUZZ_CHECK(ordwell::convert_text(input, settings).output == first.output, "a second run gave other bytes");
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
  check_tidied_twice_and_again(input, settings);
  return 0;
}
