// The text rules of the log pane: how one message is added to the text that
// the pane already holds, keeping it within the pane's capacity.
#pragma once

#include <cstddef>

#include "common/limits.h"

namespace ordwell {

// A pane that holds this many bytes or more loses its oldest lines, at
// least kLogTrimBytes of them, before the next text is added.
constexpr std::size_t kLogTrimThreshold = 31744;
constexpr std::size_t kLogTrimBytes = 1024;
// Only the first bytes of one message are shown.
constexpr std::size_t kLogMaxMessage = 1024;

static_assert(kLogTrimThreshold - 1 + kLogMaxMessage <= kLogCapacity - 1,
              "an appended message must always fit the pane");

// pane: a buffer of kLogCapacity bytes holding `length` bytes of UTF-8 text
// (length <= kLogCapacity - 1). Trims and appends `text` in place, keeps the
// result NUL-terminated and returns its new length (<= kLogCapacity - 1).
// The trim drops whole lines (up to the first line start at or after byte
// 1024); a pane without a line end from there on loses 1024 bytes and the
// rest of a character they split. A long message ends before a character
// that would not fit whole.
std::size_t append_to_log_text(char* pane, std::size_t length, const char* text);

}  // namespace ordwell
