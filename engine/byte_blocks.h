// Looking at 16 bytes of a text at once, where the processor can (SSE2, on
// every x86-64): a scan then costs a few instructions per block instead of
// a few per byte. Each block answers which of its bytes are candidates; the
// caller still checks every candidate itself, and reads the bytes a block
// cannot hold (the last few of a text) one at a time, so the answers never
// depend on the blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#define ORDWELL_BYTE_BLOCKS 1
#endif

namespace ordwell {

constexpr std::size_t kByteBlock = 16;

#if defined(ORDWELL_BYTE_BLOCKS)

using ByteBlock = __m128i;

// The kByteBlock bytes from at, which must all lie within the text.
inline ByteBlock load_block(const char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
inline ByteBlock splat(char c) { return _mm_set1_epi8(c); }
// 0xFF where the bytes are equal, 0 elsewhere.
inline ByteBlock equal_bytes(ByteBlock a, ByteBlock b) { return _mm_cmpeq_epi8(a, b); }
inline ByteBlock both(ByteBlock a, ByteBlock b) { return _mm_and_si128(a, b); }
inline ByteBlock either(ByteBlock a, ByteBlock b) { return _mm_or_si128(a, b); }
// Bit i set where byte i of a marked block is 0xFF.
inline uint32_t marked_bits(ByteBlock marks) { return static_cast<uint32_t>(_mm_movemask_epi8(marks)); }
// The place of the lowest set bit of bits, which is not 0.
inline unsigned lowest_bit(uint32_t bits) { return static_cast<unsigned>(__builtin_ctz(bits)); }

#endif

}  // namespace ordwell
