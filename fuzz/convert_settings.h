// The options a convert target runs an input under, picked from the input's
// hash so that seed configs keep every byte for the config itself.
#pragma once

#include <cstdint>

#include "common/settings.h"

namespace fuzz {

// Every flag, column (the edges around 0, 1024 and the int32 limits
// included), intro text and kind of prefix list, each from its own bits of h.
void choose_settings(uint64_t h, ordwell::Settings& settings);

}  // namespace fuzz
