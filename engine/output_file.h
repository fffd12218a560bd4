// The open output file of a conversion. Every write goes through here so
// that a failed write is noticed (and, in tests, so a failure can be
// injected).
#pragma once

#include <cstddef>
#include <cstdio>

namespace ordwell {

class OutputFile {
 public:
  explicit OutputFile(std::FILE* file) : file_(file) {}
  void write(const char* bytes, std::size_t length);
  void put(const char* text);
  void print(const char* format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 2, 3)))
#endif
      ;
  bool failed() const { return failed_; }
  std::FILE* file() const { return file_; }

 private:
  std::FILE* file_;
  bool failed_ = false;
};

// Test seam: make every write fail once this many more bytes have been
// written (a negative limit switches the fault off).
void inject_write_fault_after(long long bytes);

}  // namespace ordwell
