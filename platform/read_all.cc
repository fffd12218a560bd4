#include "platform/file_ops.h"

namespace ordwell {

ReadStatus read_all(std::FILE* file, std::size_t limit, std::string& bytes) {
  constexpr std::size_t kChunk = 64 * 1024;
  bytes.clear();
  for (;;) {
    const std::size_t old_size = bytes.size();
    if (old_size > limit) return ReadStatus::kTooLarge;
    bytes.resize(old_size + kChunk);
    const std::size_t got = std::fread(&bytes[old_size], 1, kChunk, file);
    bytes.resize(old_size + got);
    if (got < kChunk) {
      if (std::ferror(file)) return ReadStatus::kError;
      if (std::feof(file)) break;
    }
  }
  return bytes.size() > limit ? ReadStatus::kTooLarge : ReadStatus::kOk;
}

}  // namespace ordwell
