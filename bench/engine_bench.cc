// Micro-benchmarks of the engine's building blocks: the scanner over config
// lines, insertion into an EntryList, and the exchange sort.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/config_gen.h"
#include "engine/binds.h"
#include "engine/entry_list.h"
#include "engine/scanner.h"

namespace {

using ordwell_bench::ConfigShape;
using ordwell_bench::generate_config;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0, end;
  while ((end = text.find('\n', start)) != std::string::npos) {
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

// Every token of every line, as a conversion's dispatch and collectors read
// them, plus the value of each line's rest.
void BM_Scanner(benchmark::State& state) {
  const std::vector<std::string> lines = lines_of(generate_config(10000, 10000, ConfigShape::kMixed));
  std::size_t bytes = 0;
  for (const std::string& l : lines) bytes += l.size();
  ordwell::Scanner scanner;
  for (auto _ : state) {
    std::size_t tokens = 0;
    for (const std::string& l : lines) {
      const char* rest = scanner.read_token(l.c_str());
      if (rest != nullptr) benchmark::DoNotOptimize(ordwell::read_command_value(scanner, rest));
      for (const char* p = rest; p != nullptr; p = scanner.read_token(p)) ++tokens;
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Scanner);

// Keys and values as a variable group would store them.
struct Pairs {
  std::vector<std::string> keys, values;
};
Pairs make_pairs(std::size_t count, std::size_t distinct) {
  Pairs p;
  for (std::size_t i = 0; i < count; ++i) {
    p.keys.push_back("cg_draw" + std::to_string(i % distinct) + "Size");
    p.values.push_back("\xFE" + std::to_string(i));
  }
  return p;
}

void BM_AddOrReplace(benchmark::State& state) {
  const Pairs p = make_pairs(static_cast<std::size_t>(state.range(0)), 1000);
  for (auto _ : state) {
    ordwell::EntryList list;
    for (std::size_t i = 0; i < p.keys.size(); ++i) list.add_or_replace(p.keys[i].c_str(), p.values[i].c_str());
    benchmark::DoNotOptimize(list.size());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AddOrReplace)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Distinct keys in generated (not sorted) order; the list is rebuilt outside
// the timing so every pass sorts the same unsorted input.
void BM_SortEntries(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t k = (i * 7919) % n;  // a fixed shuffle
    keys.push_back((k % 3 == 0 ? "+" : "") + std::string(k % 2 ? "cl_" : "cg_") + "var" + std::to_string(k));
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto list = std::make_unique<ordwell::EntryList>();
    for (const std::string& k : keys) list->add_or_replace(k.c_str(), "\xFE" "1");
    state.ResumeTiming();
    list->sort_entries(false);
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SortEntries)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortEntries)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);

// 80,000 distinct names in one group: numbered (zz_1...), two numbers each
// (a17b7...), or a third of them without digits among numbered ones, which
// compare in cycles and take the replayed exchange sort.
const char* const kSortWords[] = {"draw", "max", "show", "simple", "auto", "fps", "time", "mode"};

void BM_SortGroupOf80k(benchmark::State& state) {
  const std::size_t n = 80000;
  std::vector<std::string> keys;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (k * 7919) % n;  // a fixed shuffle
    switch (state.range(0)) {
      case 0: keys.push_back("zz_" + std::to_string(i + 1)); break;
      case 1: keys.push_back("a" + std::to_string(i + 1) + "b" + std::to_string(i % 10)); break;
      default: {
        std::string letters;
        for (std::size_t v = i; letters.empty() || v != 0; v /= 26) letters += static_cast<char>('a' + v % 26);
        const std::string word = std::string("zz_") + kSortWords[i % 8];
        keys.push_back(i % 3 == 0 ? word + letters : word + std::to_string(i));
        break;
      }
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto list = std::make_unique<ordwell::EntryList>();
    for (const std::string& k : keys) list->add_or_replace(k.c_str(), "\xFE" "1");
    state.ResumeTiming();
    list->sort_entries(false);
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SortGroupOf80k)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
