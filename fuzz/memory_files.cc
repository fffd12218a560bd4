/*
 * Implements the in-memory reader and writer over stdio memory streams. The reader opens its one
 * path with fmemopen over the caller's bytes and counts open files. The writer opens each
 * temporary as an open_memstream, keeps it in streams_ until replace stores its bytes under the
 * target name or discard drops them, and its destructor closes any left. Calls the file run must
 * not make, for standard input or an in-place device, abort through fail.
 */
#include "fuzz/memory_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "fuzz/fuzz_support.h"

namespace fuzz {
namespace {

// fmemopen needs a buffer even for an empty file.
char g_empty[1];

}  // namespace

std::FILE* MemoryFileReader::open(const char* path, std::string* error) {
  // Paths are compared as exact strings, so any other spelling of the same path is not found.
  if (path_ != path) {
    if (error != nullptr) *error = "No such file or directory";
    return nullptr;
  }
  // An empty input maps to g_empty with size 0, so fmemopen is not handed a null buffer.
  void* bytes = size_ == 0 ? g_empty : const_cast<char*>(data_);  // opened for reading only
  std::FILE* file = fmemopen(bytes, size_, "rb");
  if (file == nullptr) fail(__FILE__, __LINE__, "fmemopen", std::strerror(errno));
  ++open_files_;
  return file;
}

std::FILE* MemoryFileReader::standard_input() {
  fail(__FILE__, __LINE__, "standard_input", "the file run asked for standard input");
}

void MemoryFileReader::close(std::FILE* file) {
  std::fclose(file);
  --open_files_;
}

// Streams still open are closed here, freeing their buffers; their bytes are dropped.
MemoryFileWriter::~MemoryFileWriter() {
  while (!streams_.empty()) close_stream(streams_.back()->file);
}

ordwell::TempFile MemoryFileWriter::create_temp_beside(const char* target, std::string*) {
  auto stream = std::make_unique<Stream>();
  // Each Stream lives on the heap, so the buffer and size fields open_memstream updates keep one
  // address even as streams_ grows.
  stream->file = open_memstream(&stream->buffer, &stream->size);
  if (stream->file == nullptr) fail(__FILE__, __LINE__, "open_memstream", std::strerror(errno));
  ordwell::TempFile temp;
  temp.file = stream->file;
  temp.target = target;
  streams_.push_back(std::move(stream));
  return temp;
}

std::FILE* MemoryFileWriter::open_in_place(const char* target, std::string*) {
  fail(__FILE__, __LINE__, "open_in_place", std::string("a device as the output: ") + target);
}

bool MemoryFileWriter::replace(ordwell::TempFile& temp, const char* target, std::string*) {
  // A second replace to the same target overwrites the earlier bytes.
  files_[target] = close_stream(temp.file);
  temp.file = nullptr;
  return true;
}

void MemoryFileWriter::discard(ordwell::TempFile& temp) {
  // A temp already replaced or discarded has a null file and is left alone.
  if (temp.file == nullptr) return;
  close_stream(temp.file);
  temp.file = nullptr;
}

std::string MemoryFileWriter::close_stream(std::FILE* file) {
  const auto found = std::find_if(streams_.begin(), streams_.end(),
                                  [file](const std::unique_ptr<Stream>& s) { return s->file == file; });
  if (found == streams_.end()) fail(__FILE__, __LINE__, "close_stream", "a stream this writer did not open");
  Stream& stream = **found;
  // Closing sets the buffer's final address and size.
  if (std::fclose(stream.file) != 0) fail(__FILE__, __LINE__, "fclose", std::strerror(errno));
  std::string bytes(stream.buffer, stream.size);
  // The bytes are copied out first, because the buffer is the caller's to free after
  // open_memstream closes.
  std::free(stream.buffer);
  streams_.erase(found);
  return bytes;
}

}  // namespace fuzz
