// File writers that fail the way disks do, handed to a conversion or a
// save in place of the system's writer.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/file_writer.h"

namespace ordwell_faults {

// What these writers give as the system's reason.
constexpr char kNoSpace[] = "No space left on device";
constexpr char kInputOutputError[] = "Input/output error";

// A disk that fills up after `room` bytes: the write that crosses the limit
// puts what fits and fails.
class FullDiskWriter : public ordwell::FileWriter {
 public:
  explicit FullDiskWriter(std::size_t room) : room_(room) {}
  bool write(std::FILE* file, const char* bytes, std::size_t length, std::string* error) override;

 private:
  std::size_t room_;
};

// A disk that fails when the finished file is made durable and moved over
// the old one (an fsync or rename that reports an I/O error).
class FailingReplaceWriter : public ordwell::FileWriter {
 public:
  bool replace(ordwell::TempFile& temp, const char* target, std::string* error) override;
};

}  // namespace ordwell_faults
