// What the conversion benchmarks share: the settings of a fresh install and
// the bundled sample config.
#pragma once

#include <string>

#include "common/settings.h"

namespace ordwell_bench {

// Columns 30/20/30, every flag 0, the 18 built-in prefixes: what a first
// start without an options file uses.
ordwell::Settings default_settings();

// examples/q3config.cfg (338 lines).
const char* sample_path();
// Its bytes; false when the file cannot be read.
bool read_sample(std::string& bytes);

}  // namespace ordwell_bench
