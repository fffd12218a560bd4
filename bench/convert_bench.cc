// Whole conversions, file to file (as the window and ordwell-cli run them):
// the bundled sample config and generated configs of 1k, 10k and 100k lines.
// Each conversion is a fresh run object, so nothing carries over between
// iterations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_inputs.h"
#include "bench/config_gen.h"
#include "common/limits.h"
#include "common/progress_log.h"
#include "runs/config_run.h"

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
  ordwell::RunRequest request;
  request.input = input;
  request.output = output;
  const ordwell::Settings settings = ordwell_bench::default_settings();
  ordwell::NullLog log;
  for (auto _ : state) {
    if (!replace_output) {
      state.PauseTiming();
      std::remove(output.c_str());
      state.ResumeTiming();
    }
    if (!ordwell::tidy_config(request, settings, log).success) {
      state.SkipWithError("conversion failed");
      break;
    }
  }
  std::remove(output.c_str());
}

void BM_ConvertSample(benchmark::State& state) {
  std::string bytes;
  if (!ordwell_bench::read_sample(bytes)) {
    state.SkipWithError("examples/q3config.cfg not found");
    return;
  }
  run_conversions(state, ordwell_bench::sample_path());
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
