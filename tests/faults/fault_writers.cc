/*
 * Writers that fail the way a disk does: one writes only what still fits and then reports no
 * space, the other closes the temporary file and reports an I/O error instead of replacing.
 */
#include "tests/faults/fault_writers.h"

#include <algorithm>

namespace ordwell_faults {

bool FullDiskWriter::write(std::FILE* file, const char* bytes, std::size_t length,
                           std::string* error) {
  // Example: with room 10 and length 15, it writes 10 bytes, room becomes 0, and it fails with
  // kNoSpace.
  const std::size_t fits = std::min(length, room_);
  if (!FileWriter::write(file, bytes, fits, error)) return false;
  room_ -= fits;
  if (fits == length) return true;
  if (error != nullptr) *error = kNoSpace;
  return false;
}

bool FailingReplaceWriter::replace(ordwell::TempFile& temp, const char*, std::string* error) {
  std::fclose(temp.file);
  temp.file = nullptr;
  if (error != nullptr) *error = kInputOutputError;
  return false;
}

}  // namespace ordwell_faults
