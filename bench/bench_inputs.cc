/*
 * Builds the settings a benchmark starts from by applying the default options and then resetting
 * the prefixes, and reads the sample config whose path is fixed at compile time.
 */
#include "bench/bench_inputs.h"

#include <fstream>
#include <iterator>

namespace ordwell_bench {

ordwell::Settings default_settings() {
  ordwell::Settings settings;
  ordwell::apply_default_options(settings);
  ordwell::reset_default_prefixes(settings.prefixes);
  return settings;
}

const char* sample_path() { return ORDWELL_EXAMPLES_DIR "/q3config.cfg"; }

bool read_sample(std::string& bytes) {
  std::ifstream in(sample_path(), std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace ordwell_bench
