// What a collector made of one line, for the run's notes.
#pragma once

#include <cstdint>

namespace ordwell {

struct Collected {
  bool stored = false;         // an entry was added or replaced
  bool words_ignored = false;  // words after the value (and flag) were not read
};

// Where an entry came from: its input line and the line's place in the
// input text, packed into the origin that EntryList keeps.
inline uint64_t make_origin(uint32_t line, uint32_t offset) {
  return (static_cast<uint64_t>(line) << 32) | offset;
}
inline uint32_t origin_line(uint64_t origin) { return static_cast<uint32_t>(origin >> 32); }
inline uint32_t origin_offset(uint64_t origin) { return static_cast<uint32_t>(origin); }

}  // namespace ordwell
