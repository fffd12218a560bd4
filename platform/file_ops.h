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
// bits are looked at, so the answer is the same for root.
bool is_read_only_file(const char* path);

// False, with the system's reason, when path exists and this process may
// not write it (access() on POSIX, an open for writing on Windows): the
// folder allowing a new file is no licence to replace one that is not ours
// to change. True for a path that does not exist yet.
bool may_write_file(const char* path);

// The new version of a file while it is being written, beside its target
// (in the folder of the file that target's links lead to). Where the system
// allows, it has no name at all until it is complete (a killed run leaves
// nothing behind); otherwise path holds its unique name, which fits the file
// system's limit however long target's name is. On POSIX it already has the
// owner, mode, ACL and extended attributes of the file it will replace; when
// those cannot all be given to it, in_place is set and its bytes are later
// written over the target itself, which keeps them all.
struct TempFile {
  std::FILE* file = nullptr;
  std::string path;  // empty while the file has no name
  bool in_place = false;
  // With in_place: the target has other hard links, which a write over it
  // would change too.
  bool other_links = false;
  std::string target;         // the file it replaces, after target's links
  std::string name_template;  // what its name is made from when it gets one
};
// A null file when none can be created.
TempFile create_temp_beside(const char* target);

// Makes the finished temporary file durable and puts it in the place of
// target (the file behind target's links); temp.file is closed. When the
// folder's entry still needs a flush to survive a power cut, *changed_folder
// names it (sync_folder does that). False, with temp.file closed but its
// name (if any) left for discard_temp, when anything failed.
bool replace_file(TempFile& temp, const char* target, std::string* changed_folder);

// Closes and removes an unfinished temporary file.
void discard_temp(TempFile& temp);

// Makes the renames in folder durable. Some file systems cannot sync a
// folder; the new files are in place by then, so that is not reported.
void sync_folder(const std::string& folder);

// Reads everything that is left of file into bytes. kTooLarge as soon as
// more than limit bytes arrive, so an endless input (/dev/zero, a pipe that
// never closes) cannot take all memory.
enum class ReadStatus { kOk, kError, kTooLarge };
ReadStatus read_all(std::FILE* file, std::size_t limit, std::string& bytes);

}  // namespace ordwell
