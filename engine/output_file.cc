/*
 * Writes bytes to a stdio file while remembering whether any write failed, and builds on that a
 * file that replaces its target only after a fully successful write. Every put and print goes
 * through write, so the failed flag and the injected fault budget cover all of them.
 * ReplacingFile::open makes a temporary file beside the target, out() writes into it, and commit
 * or discard ends it; the destructor discards.
 */
#include "engine/output_file.h"

#include <cstdarg>
#include <cstring>
#include <vector>

#include "platform/file_ops.h"

namespace ordwell {
namespace {
// Bytes that may still be written before the injected fault; < 0: no fault.
long long g_fault_budget = -1;
}  // namespace

void inject_write_fault_after(long long bytes) { g_fault_budget = bytes; }

void OutputFile::write(const char* bytes, std::size_t length) {
  if (failed_ || length == 0) return;
  if (g_fault_budget >= 0) {
    // A write longer than the remaining budget fails whole: with a budget of 10, a 12-byte write
    // puts nothing in the file.
    if (static_cast<unsigned long long>(g_fault_budget) < length) {
      failed_ = true;
      return;
    }
    g_fault_budget -= static_cast<long long>(length);
  }
  if (std::fwrite(bytes, 1, length, file_) != length) failed_ = true;
}

void OutputFile::put(const char* text) { write(text, std::strlen(text)); }

void OutputFile::print(const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  va_list again;
  // The first vsnprintf uses up args, so a copy is kept for formatting a second time.
  va_copy(again, args);
  int needed = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (needed < 0) {
    failed_ = true;
  } else if (static_cast<std::size_t>(needed) < sizeof small) {
    write(small, static_cast<std::size_t>(needed));
  } else {
    // needed counts no terminating NUL, so one byte more is allocated.
    std::vector<char> large(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(large.data(), large.size(), format, again);
    write(large.data(), static_cast<std::size_t>(needed));
  }
  va_end(again);
}

bool ReplacingFile::open(const char* target) {
  discard();
  if (is_directory(target) || is_read_only_file(target)) return false;
  TempFile temp = create_temp_beside(target);
  if (temp.file == nullptr) return false;
  target_ = target;
  temp_path_ = temp.path;
  out_ = OutputFile(temp.file);
  return true;
}

bool ReplacingFile::commit() {
  std::FILE* file = out_.file();
  if (file == nullptr) return false;
  bool ok = !out_.failed();
  if (std::fflush(file) != 0) ok = false;
  // Flush and close run even after a failed write, so the file is always closed.
  if (std::fclose(file) != 0) ok = false;
  // With the file reset, a later discard or the destructor does not close it again.
  out_ = OutputFile(nullptr);
  if (ok) ok = replace_file(temp_path_.c_str(), target_.c_str());
  if (!ok) remove_file(temp_path_.c_str());
  temp_path_.clear();
  return ok;
}

void ReplacingFile::discard() {
  if (out_.file() == nullptr) return;
  std::fclose(out_.file());
  out_ = OutputFile(nullptr);
  remove_file(temp_path_.c_str());
  temp_path_.clear();
}

}  // namespace ordwell
