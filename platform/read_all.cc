#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/file_ops.h"

namespace ordwell {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// The bytes left in a regular file, when the system can tell; a pipe, a
// device or a file that grows while it is read is not known in advance.
bool remaining_size(std::FILE* file, std::size_t& remaining) {
  struct stat st {};
  if (fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const long offset = std::ftell(file);
  if (offset < 0 || st.st_size < offset) return false;
  remaining = static_cast<std::size_t>(st.st_size - offset);
  return true;
}

}  // namespace

ReadStatus read_all(std::FILE* file, std::size_t limit, std::string& bytes) {
  bytes.clear();
  std::size_t expected = 0;
  if (remaining_size(file, expected)) {
    // Refused at once rather than after reading limit bytes of it.
    if (expected > limit) return ReadStatus::kTooLarge;
    // Read in place, in one call, asking one byte more to see the end.
    bytes.resize(expected + 1);
    const std::size_t got = std::fread(&bytes[0], 1, expected + 1, file);
    bytes.resize(got);
    if (got <= expected) {
      if (std::ferror(file)) return ReadStatus::kError;
      if (std::feof(file)) return ReadStatus::kOk;
    }
    // The file grew while it was read: the rest comes as from a pipe.
  }
  // Read through a chunk of its own and appended: growing the string by
  // resize would fill every byte with zeros first.
  // Never more than one byte past limit is read or held: an endless input
  // (/dev/zero, a pipe that never closes) is refused there, and the text
  // never doubles its room past what the limit allows.
  std::unique_ptr<char[]> chunk(new char[kChunk]);
  for (;;) {
    if (bytes.size() > limit) return ReadStatus::kTooLarge;
    const std::size_t wanted = std::min(kChunk, limit + 1 - bytes.size());
    const std::size_t got = std::fread(chunk.get(), 1, wanted, file);
    if (bytes.capacity() < bytes.size() + got) {
      // A fresh text takes the room asked for exactly; a growing one may
      // round it up to twice its old room.
      std::string grown;
      grown.reserve(std::min(std::max(bytes.capacity() * 2, bytes.size() + got), limit + 1));
      grown.append(bytes);
      bytes.swap(grown);
    }
    bytes.append(chunk.get(), got);
    if (got < wanted) {
      if (std::ferror(file)) return ReadStatus::kError;
      if (std::feof(file)) break;
    }
  }
  return bytes.size() > limit ? ReadStatus::kTooLarge : ReadStatus::kOk;
}

}  // namespace ordwell
