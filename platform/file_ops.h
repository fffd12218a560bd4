// The few file-system services that plain stdio lacks: telling whether two
// paths name one file, and writing a file safely through a temporary file
// that replaces the target only when it is complete. A call that fails
// leaves its reason for last_system_error_text() (platform/system_error.h).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace ordwell {

// True when both paths name one existing file (same device and file id, so
// "./x.cfg", "x.cfg", links and other spellings all count).
bool same_file(const char* a, const char* b);

// Opens a file for reading in binary mode; nullptr when it cannot be opened
// or is a directory (which POSIX would open, and which is no config).
std::FILE* open_for_reading(const char* path);

// True when the path names an existing directory.
bool is_directory(const char* path);

// True when the path names an existing file that is marked read-only (no
// owner write permission; the read-only attribute on Windows). Permission
// bits are looked at rather than access(), so the answer is the same for
// root.
bool is_read_only_file(const char* path);

// A file created for writing beside target (in the folder of the file that
// target's links lead to), with a unique name that fits the file system's
// limit however long target's name is. On POSIX it already has the mode (and,
// where allowed, the owner) of the file it will replace. Returns a null file
// when it cannot be created.
struct TempFile {
  std::FILE* file = nullptr;
  std::string path;
};
TempFile create_temp_beside(const char* target);

// Flushes the finished temporary file to disk and moves it over target
// (the file behind target's links), replacing any old file; on POSIX the
// folder is synced too, so the new name survives a power cut.
bool replace_file(const char* temp_path, const char* target);

// Removes a file; the result is ignored by most callers.
bool remove_file(const char* path);

// Reads everything that is left of file into bytes. kTooLarge as soon as
// more than limit bytes arrive, so an endless input (/dev/zero, a pipe that
// never closes) cannot take all memory.
enum class ReadStatus { kOk, kError, kTooLarge };
ReadStatus read_all(std::FILE* file, std::size_t limit, std::string& bytes);

}  // namespace ordwell
