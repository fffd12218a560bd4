// ordwell-gen-config LINES DISTINCT [SHAPE]: writes a generated config to
// stdout, for bench/scale.sh. SHAPE: mixed (the default), onegroup, seta,
// numbered, letters-and-numbers or cycles (see config_gen.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/config_gen.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s LINES DISTINCT [SHAPE]\n", argv[0]);
    return 2;
  }
  std::size_t lines = std::strtoull(argv[1], nullptr, 10);
  std::size_t distinct = std::strtoull(argv[2], nullptr, 10);
  auto shape = ordwell_bench::ConfigShape::kMixed;
  if (argc > 3 && !ordwell_bench::shape_from_name(argv[3], shape)) {
    std::fprintf(stderr, "%s: unknown shape %s\n", argv[0], argv[3]);
    return 2;
  }
  std::string config = ordwell_bench::generate_config(lines, distinct, shape);
  return std::fwrite(config.data(), 1, config.size(), stdout) == config.size() ? 0 : 1;
}
