// Fixed buffer sizes and bounds shared by every part of Ordwell.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ordwell {

// A path as the Windows program handles it: 259 bytes and a terminator.
constexpr std::size_t kPathSize = 260;
// Input lines, tokens, values and the intro message.
constexpr std::size_t kLineBufferSize = 4680;
// One read of the conversion loop delivers at most this many bytes.
constexpr std::size_t kMaxLinePiece = 4677;
// The intro message is kept to the same length as one input line piece.
constexpr std::size_t kMaxIntroLength = kMaxLinePiece;
// The log pane's capacity (text plus terminator).
constexpr std::size_t kLogCapacity = 32768;
// The prefix list never holds more than this many prefixes.
constexpr int32_t kMaxPrefixes = 50;
// The widest value column: above it, every line would carry that many blanks.
constexpr int32_t kMaxColumn = 1024;
// An input config larger than this is refused rather than read into memory
// (and an endless one, /dev/zero or a pipe that never closes, stops here).
constexpr std::size_t kMaxInputSize = std::size_t{256} * 1024 * 1024;

}  // namespace ordwell
