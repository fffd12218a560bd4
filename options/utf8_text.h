// Measuring and cutting UTF-8 text without splitting a character: the
// program keeps text as UTF-8, while its limits count bytes (buffers) or
// UTF-16 units (what Windows counts in a path).
#pragma once

#include <cstddef>
#include <string_view>

namespace ordwell {

// The length of the longest start of text that holds at most max_bytes
// bytes and ends on a character boundary. Bytes that are no valid UTF-8
// count as characters of their own, so any bytes can be cut.
std::size_t utf8_prefix_length(std::string_view text, std::size_t max_bytes);

// The first position at or after `at` that begins a character (not a
// continuation byte), or text.size().
std::size_t utf8_boundary_after(std::string_view text, std::size_t at);

// How many UTF-16 units the text takes on Windows: one per character, two
// for a character beyond U+FFFF (4-byte sequences).
std::size_t utf16_length(std::string_view text);

}  // namespace ordwell
