// The in-memory conversion (convert_text), the entry that the stream and the
// browser build use: bytes in, output, log and notes out, no file touched.
// The input is held in memory before the timing starts.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_inputs.h"
#include "bench/config_gen.h"
#include "engine/conversion.h"

namespace {

void run_conversions(benchmark::State& state, const std::string& input) {
  const ordwell::Settings settings = ordwell_bench::default_settings();
  std::size_t output_bytes = 0;
  for (auto _ : state) {
    ordwell::ConversionResult result = ordwell::convert_text(input, settings);
    output_bytes = result.output.size();
    benchmark::DoNotOptimize(result.output.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
  state.counters["output_bytes"] = static_cast<double>(output_bytes);
}

void BM_ConvertTextSample(benchmark::State& state) {
  std::string input;
  if (!ordwell_bench::read_sample(input)) {
    state.SkipWithError("examples/q3config.cfg not found");
    return;
  }
  run_conversions(state, input);
}
BENCHMARK(BM_ConvertTextSample)->Unit(benchmark::kMicrosecond);

// range(0): lines; range(1): distinct keys.
void BM_ConvertTextGenerated(benchmark::State& state) {
  const std::size_t lines = static_cast<std::size_t>(state.range(0));
  const std::size_t distinct = static_cast<std::size_t>(state.range(1));
  run_conversions(state, ordwell_bench::generate_config(lines, distinct, ordwell_bench::ConfigShape::kMixed));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines));
}
BENCHMARK(BM_ConvertTextGenerated)
    ->Args({1000, 1000})
    ->Args({10000, 1000})
    ->Args({100000, 1000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
