// Every byte Ordwell writes to disk, and every replacement of a finished
// file, goes through a FileWriter. The program uses the system's; tests hand
// in their own to make a write fail at a chosen byte. A call that fails puts
// the system's reason into *error (for the detail line under the error
// message).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_ops.h"

namespace ordwell {

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  virtual TempFile create_temp_beside(const char* target, std::string* error);
  // An existing device, FIFO or socket, opened to be written as it is.
  virtual std::FILE* open_in_place(const char* target, std::string* error);
  // True when every byte was written.
  virtual bool write(std::FILE* file, const char* bytes, std::size_t length, std::string* error);
  // Flushes and closes a file opened in place; true when both succeeded.
  virtual bool finish(std::FILE* file, std::string* error);
  // Makes the finished temporary file durable and puts it in target's
  // place; temp.file is closed either way.
  virtual bool replace(TempFile& temp, const char* target, std::string* error);
  // Closes and removes an unfinished (or unplaced) temporary file.
  virtual void discard(TempFile& temp);

 protected:
  // A folder that got a new entry by a replacement; its flush makes the new
  // name survive a power cut. The system's writer flushes it at once.
  virtual void folder_changed(const std::string& folder);
};

// The system's writer; it holds no state.
FileWriter& system_file_writer();

// The writer of a batch of files: each replacement is complete on disk
// before its name moves (a crash leaves each output old or new), and each
// folder is flushed once, at the end of the batch, rather than once a file.
class BatchFileWriter : public FileWriter {
 public:
  BatchFileWriter() = default;
  BatchFileWriter(const BatchFileWriter&) = delete;
  BatchFileWriter& operator=(const BatchFileWriter&) = delete;
  ~BatchFileWriter() override { flush_folders(); }
  void flush_folders();

 protected:
  void folder_changed(const std::string& folder) override;

 private:
  std::vector<std::string> folders_;
};

}  // namespace ordwell
