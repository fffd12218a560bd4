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
  kSeta,      // seta lines only, spread over the built-in prefixes
  kNumbered,  // zz_1, zz_2, ...: one group of numbered names
  kLettersAndNumbers,  // a17b7, a18b8, ...: one group, two numbers per name
  // One group where names with numbers and names without (letters instead)
  // alternate, so that compare_keys orders many of them in cycles.
  kCycles,
};

// The shape named on a command line ("mixed", "onegroup", "seta",
// "numbered", "letters-and-numbers", "cycles"); false for another name.
bool shape_from_name(const char* name, ConfigShape& shape);

std::string generate_config(std::size_t lines, std::size_t distinct_keys, ConfigShape shape);

}  // namespace ordwell_bench
