// The help text of the About dialog, assembled without any window code.
#pragma once

#include <cstddef>

#include "common/limits.h"

namespace ordwell {

// The About text is built in one line-sized buffer, terminator included.
constexpr std::size_t kAboutTextSize = kLineBufferSize;

// The pieces of the text, in order; the text is their plain concatenation.
constexpr std::size_t kAboutFragmentCount = 45;
extern const char* const kAboutFragments[kAboutFragmentCount];

// Writes the joined fragments into buffer (NUL-terminated, cut to size - 1
// bytes if it were ever too small) and returns the text's length.
std::size_t build_about_text(char* buffer, std::size_t size);

}  // namespace ordwell
