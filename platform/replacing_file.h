// A new version of a file, written beside it and put in its place only when
// every write and the close succeeded: a failed run never costs the user the
// file that was there before. Devices, FIFOs and sockets are not files to
// replace: they are written as they are, the way cp does.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/file_writer.h"

namespace ordwell {

class ReplacingFile {
 public:
  explicit ReplacingFile(FileWriter& writer) : writer_(writer) {}
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile() { discard(); }

  // False when target is a directory, a file this process may not write
  // (read-only, or refused by the system), or no temporary file can be made
  // beside it; nothing is touched then. An existing device, FIFO or socket
  // is opened to be written directly.
  bool open(const char* target);
  // Remembers a failed write; commit then fails.
  void write(std::string_view bytes);
  // Finishes the file and puts it in the target's place. False, with the
  // temporary file removed and the target as it was, when anything failed.
  bool commit();
  // Drops an unfinished file.
  void discard();

  // Why open, a write or commit failed, in the system's words.
  const std::string& error() const { return error_; }

 private:
  std::FILE* file() const { return direct_ != nullptr ? direct_ : temp_.file; }
  void drop_temp();

  FileWriter& writer_;
  std::string target_;
  TempFile temp_;
  std::string tracked_path_;  // the named temporary file the signal handlers know
  std::FILE* direct_ = nullptr;  // a device, FIFO or socket written as it is
  bool failed_ = false;
  std::string error_;
};

}  // namespace ordwell
