// Generated game configs for the benchmarks: realistic line shapes (binds
// of several key kinds, seta lines under the built-in prefixes, plain set
// lines, aliases, an exec line) with a chosen number of lines and of
// distinct keys. Line i sets key i % distinct, so lines beyond the distinct
// count replace earlier values.
#pragma once

#include <cstddef>
#include <string>

namespace ordwell_bench {

enum class ConfigShape {
  kMixed,     // keys spread over bind, variable and alias groups
  kOneGroup,  // every key a cg_ variable: one group holds them all
};

std::string generate_config(std::size_t lines, std::size_t distinct_keys, ConfigShape shape);

}  // namespace ordwell_bench
