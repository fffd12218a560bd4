// A set of byte values, looked up by table: loops that pass over every byte
// but a few test one entry a byte.
#pragma once

#include <array>
#include <string_view>

namespace ordwell {

using ByteSet = std::array<bool, 256>;

constexpr ByteSet byte_set(std::string_view bytes) {
  ByteSet set{};
  for (const char c : bytes) set[static_cast<unsigned char>(c)] = true;
  return set;
}

constexpr bool in_set(const ByteSet& set, char c) { return set[static_cast<unsigned char>(c)]; }

}  // namespace ordwell
