// Files that Ordwell writes (the new config, cfg_options.txt). Every write
// goes through OutputFile so that a failed write is noticed (and, in tests,
// so a failure can be injected); ReplacingFile makes sure a failed write
// never costs the user the file that was there before.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace ordwell {

// The line end of every line Ordwell writes: a blank, CR, LF.
constexpr const char kLineEnd[] = " \r\n";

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

// A new version of a file, written beside it and moved over it only when
// every write and the close succeeded.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile() { discard(); }

  // False when target is a directory or a read-only file, or no temporary
  // file can be made beside it; nothing is touched then.
  bool open(const char* target);
  OutputFile& out() { return out_; }
  // Finishes the file and moves it over the target. False, with the
  // temporary file removed and the target as it was, when anything failed.
  bool commit();
  // Drops an unfinished file.
  void discard();

 private:
  std::string target_;
  std::string temp_path_;
  OutputFile out_{nullptr};
};

// Test seam: make every write fail once this many more bytes have been
// written (a negative limit switches the fault off).
void inject_write_fault_after(long long bytes);

}  // namespace ordwell
