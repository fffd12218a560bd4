// ordwell-convert-once FILE: one in-memory conversion of FILE with the
// default settings, for instruction counts under callgrind (scripts/bench.sh
// with BENCH_CALLGRIND=1 counts only convert_once). Prints the output size
// and the number of notes.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_inputs.h"
#include "engine/conversion.h"

namespace {

// The conversion and the freeing of its result, as one benchmark iteration
// has them.
__attribute__((noinline)) void convert_once(const std::string& input, const ordwell::Settings& settings,
                                            std::size_t& output_bytes, std::size_t& notes) {
  const ordwell::ConversionResult result = ordwell::convert_text(input, settings);
  output_bytes = result.output.size();
  notes = result.notes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const ordwell::Settings settings = ordwell_bench::default_settings();
  std::size_t output_bytes = 0, notes = 0;
  convert_once(input, settings, output_bytes, notes);
  std::printf("%zu bytes in, %zu bytes out, %zu notes\n", input.size(), output_bytes, notes);
  return 0;
}
