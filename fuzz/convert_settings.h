// The options a convert target runs an input under, picked from the input's
// hash so that seed configs keep every byte for the config itself.
#pragma once

#include <cstdint>

#include "common/settings.h"

namespace fuzz {

// Every flag, column (the edges around 0, 1024 and the int32 limits
// included), intro text and kind of prefix list, each from its own bits of h.
// Columns of 1023 and more come in one input in 16 (they make the tidied
// config a kilobyte a line); the others in every input.
void choose_settings(uint64_t h, ordwell::Settings& settings);

}  // namespace fuzz
