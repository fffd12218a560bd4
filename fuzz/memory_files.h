// Files held in memory for the file-to-file run, so that a run costs no
// system call per byte or per file: the reader serves one named input, the
// writer keeps each finished output under its target's name. The bytes
// still go through stdio streams (fmemopen, open_memstream), so the run reads
// and writes as it does with real files, through the same FileReader and
// FileWriter calls.
#pragma once

#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_reader.h"
#include "platform/file_writer.h"

namespace fuzz {

class MemoryFileReader : public ordwell::FileReader {
 public:
  // data must outlive the reader.
  MemoryFileReader(std::string path, const char* data, std::size_t size)
      : path_(std::move(path)), data_(data), size_(size) {}
  MemoryFileReader(const MemoryFileReader&) = delete;
  MemoryFileReader& operator=(const MemoryFileReader&) = delete;

  // The input when path names it; nullptr ("No such file or directory")
  // otherwise.
  std::FILE* open(const char* path, std::string* error) override;
  // The file run reads no stream: asking for one breaks the check.
  std::FILE* standard_input() override;
  void close(std::FILE* file) override;

  // Files opened and not yet closed.
  int open_files() const { return open_files_; }

 private:
  std::string path_;
  const char* data_;
  std::size_t size_;
  int open_files_ = 0;
};

class MemoryFileWriter : public ordwell::FileWriter {
 public:
  MemoryFileWriter() = default;
  MemoryFileWriter(const MemoryFileWriter&) = delete;
  MemoryFileWriter& operator=(const MemoryFileWriter&) = delete;
  ~MemoryFileWriter() override;

  ordwell::TempFile create_temp_beside(const char* target, std::string* error) override;
  // No device is held in memory: asking for one breaks the check.
  std::FILE* open_in_place(const char* target, std::string* error) override;
  bool replace(ordwell::TempFile& temp, const char* target, std::string* error) override;
  void discard(ordwell::TempFile& temp) override;

  // The finished files by target, and the temporary files still open.
  const std::map<std::string, std::string>& files() const { return files_; }
  std::size_t open_temps() const { return streams_.size(); }

 private:
  // open_memstream writes the buffer's address and size here, so each
  // stream keeps its place in memory.
  struct Stream {
    std::FILE* file = nullptr;
    char* buffer = nullptr;
    std::size_t size = 0;
  };
  // Closes the stream of file and returns its bytes.
  std::string close_stream(std::FILE* file);

  std::vector<std::unique_ptr<Stream>> streams_;
  std::map<std::string, std::string> files_;
};

}  // namespace fuzz
