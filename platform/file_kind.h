// What a path names, beyond "a file or not": the things a write must treat
// differently from a plain file, and where a write really lands.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace ordwell {

// What an output path names, as a write must treat it.
enum class OutputKind {
  kMissing,    // nothing yet (or a dangling link): a new file
  kDirectory,  // never written
  kSpecial,    // a character or block device, FIFO or socket: written as it is
  kFile,       // a regular file: replaced by a complete new one
};

// One look at path (through its links). A device, FIFO or socket
// (/dev/null, /dev/stdout on a pipe, a named pipe, a disk) is never replaced
// by a file.
OutputKind output_kind(const char* path);
// The same look, also giving a plain file's size in bytes (0 otherwise).
OutputKind output_kind(const char* path, std::uint64_t& size);

// The path a write to path lands on: symbolic links in its last component
// are followed, also to a target that does not exist yet (a dangling link is
// written through, creating its target). Other paths come back unchanged.
// A chain of links that never ends comes back as it is.
std::string follow_links(const char* path);

// What tells whether a file changed since it was read: its device and
// number, its size and the times of its last changes (a save by rename
// gives a new number, an append a new size, a write in place new times).
// Empty when path names nothing, or file is no plain file.
std::string file_state(const char* path);
std::string file_state(std::FILE* file);

// The key of an existing file (as place_key gives it); empty when path names
// nothing. One look, where place_key may need three.
std::string existing_file_key(const char* path);

// A key for where path is, such that two paths have the same key exactly
// when they name one file: the same existing file under any spelling, or,
// for a name that does not exist yet, the same name in the same folder
// (after links); empty when the place cannot be told (its
// folder does not exist). Keys are compared, never shown.
std::string place_key(const char* path);

// A key for the name path gives (its folder and its last part), without
// following a link at its end: two spellings of one name in one folder
// have the same key, a link and the file it leads to do not. Empty when
// the folder cannot be told.
std::string name_key(const char* path);

}  // namespace ordwell
