// Whole conversions, file to file, with the engine's collections emptied
// before each run (a fresh program run): the bundled sample config and
// generated configs of 1k, 10k and 100k lines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/config_gen.h"
#include "common/limits.h"
#include "engine/convert.h"
#include "engine/variables.h"
#include "options/settings.h"

namespace {

using ordwell_bench::ConfigShape;

std::string scratch_path(const std::string& name) {
  const char* base = std::getenv("TMPDIR");
  return std::string(base != nullptr && *base ? base : "/tmp") + "/ordwell-bench-" +
         std::to_string(getpid()) + "-" + name;
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// replace_output: each run writes over the previous run's output (as a
// repeated Generate does); otherwise the output is removed first (a first
// conversion), which spares ext4's write-back of the new file at the rename.
void run_conversions(benchmark::State& state, const std::string& input, bool replace_output = true) {
  const std::string output = scratch_path("out.cfg");
  std::vector<char> buffer(output.begin(), output.end());
  buffer.resize(output.size() + ordwell::kOutputPathSize, '\0');
  ordwell::reset_settings();
  ordwell::apply_default_options();
  ordwell::reset_default_prefixes();
  for (auto _ : state) {
    state.PauseTiming();
    ordwell::reset_engine_state();
    if (!replace_output) std::remove(output.c_str());
    state.ResumeTiming();
    if (!ordwell::convert_config(input.c_str(), buffer.data(), buffer.size())) {
      state.SkipWithError("conversion failed");
      break;
    }
  }
  std::remove(output.c_str());
}

void BM_ConvertSample(benchmark::State& state) {
  const std::string input = ORDWELL_EXAMPLES_DIR "/q3config.cfg";
  if (std::FILE* f = std::fopen(input.c_str(), "rb")) {
    std::fclose(f);
  } else {
    state.SkipWithError("examples/q3config.cfg not found");
    return;
  }
  run_conversions(state, input);
}
BENCHMARK(BM_ConvertSample)->Unit(benchmark::kMicrosecond);

// range(0): lines; range(1): distinct keys; range(2): 1 to write over an
// existing output, 0 for a new one.
void BM_ConvertGenerated(benchmark::State& state) {
  const std::size_t lines = static_cast<std::size_t>(state.range(0));
  const std::size_t distinct = static_cast<std::size_t>(state.range(1));
  const std::string input = scratch_path("in.cfg");
  write_file(input, ordwell_bench::generate_config(lines, distinct, ConfigShape::kMixed));
  run_conversions(state, input, state.range(2) != 0);
  std::remove(input.c_str());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines));
}
BENCHMARK(BM_ConvertGenerated)
    ->Args({1000, 1000, 1})
    ->Args({1000, 1000, 0})
    ->Args({10000, 1000, 1})
    ->Args({10000, 10000, 1})
    ->Args({100000, 1000, 1})
    ->Unit(benchmark::kMillisecond);

// 20,000 distinct keys in one variable group: the quadratic sort dominates.
void BM_ConvertOneGroup(benchmark::State& state) {
  const std::string input = scratch_path("group.cfg");
  write_file(input, ordwell_bench::generate_config(20000, 20000, ConfigShape::kOneGroup));
  run_conversions(state, input);
  std::remove(input.c_str());
}
BENCHMARK(BM_ConvertOneGroup)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
