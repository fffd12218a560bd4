// ordwell-gen-config LINES DISTINCT [mixed|onegroup]: writes a generated
// config to stdout, for bench/scale.sh.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/config_gen.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s LINES DISTINCT [mixed|onegroup]\n", argv[0]);
    return 2;
  }
  std::size_t lines = std::strtoull(argv[1], nullptr, 10);
  std::size_t distinct = std::strtoull(argv[2], nullptr, 10);
  auto shape = argc > 3 && std::strcmp(argv[3], "onegroup") == 0 ? ordwell_bench::ConfigShape::kOneGroup
                                                                  : ordwell_bench::ConfigShape::kMixed;
  std::string config = ordwell_bench::generate_config(lines, distinct, shape);
  return std::fwrite(config.data(), 1, config.size(), stdout) == config.size() ? 0 : 1;
}
