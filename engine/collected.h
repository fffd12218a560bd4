// What a collector made of one command, for the run's notes and comments.
#pragma once

#include <cstdint>
#include <string>

namespace ordwell {

class EntryList;

struct Collected {
  bool stored = false;         // an entry was added or replaced
  bool words_ignored = false;  // words after what the command takes were not read
  // Read, but its name or value holds a double quote that a quoted line
  // could not carry: the command is passed through as written instead.
  bool unwritable = false;
  // Where it was stored: the list and the key in it.
  const EntryList* list = nullptr;
  std::string key;
};

// Where an entry came from: its input line and the line's place in the
// input text, packed into the origin that EntryList keeps.
inline uint64_t make_origin(uint32_t line, uint32_t offset) {
  return (static_cast<uint64_t>(line) << 32) | offset;
}
inline uint32_t origin_line(uint64_t origin) { return static_cast<uint32_t>(origin >> 32); }
inline uint32_t origin_offset(uint64_t origin) { return static_cast<uint32_t>(origin); }

}  // namespace ordwell
