// What a convert target reads: the input, at most kMaxConvertInput bytes,
// and the options it runs under, picked from the input's hash so that seed
// configs keep every byte for the config itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/settings.h"

namespace fuzz {

// Every flag, column (the edges around 0, 1024 and the int32 limits
// included), intro text and kind of prefix list, each from its own bits of h.
// Columns of 1023 and more come in one input in 16 (they make the tidied
// config a kilobyte a line); the others in every input.
void choose_settings(uint64_t h, ordwell::Settings& settings);

// What a long config holds, a few hundred bytes of it hold too; the tidied
// config, which a second conversion and the console model read, has up to
// 1024 blanks a line (the corpus configs are cut to this size as seeds).
constexpr std::size_t kMaxConvertInput = 1024;

struct ConvertInput {
  std::string text;
  uint64_t hash = 0;
  ordwell::Settings settings;
};

// False, with nothing read, for an input over kMaxConvertInput.
bool take_convert_input(const uint8_t* data, std::size_t size, ConvertInput& input);

}  // namespace fuzz
