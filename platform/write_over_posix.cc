#include "platform/write_over_posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace ordwell {
namespace {

constexpr std::size_t kCopyChunk = 64 * 1024;

// Every byte of [0, length) of bytes written at offset 0 of fd.
bool write_all_at(int fd, const char* bytes, off_t length) {
  for (off_t at = 0; at < length;) {
    const ssize_t n = pwrite(fd, bytes + at, static_cast<std::size_t>(length - at), at);
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    at += n;
  }
  return true;
}

// The bytes of fd from 0 to length (fewer when it is shorter).
bool read_start(int fd, off_t length, std::string& bytes) {
  bytes.resize(static_cast<std::size_t>(length));
  off_t at = 0;
  while (at < length) {
    const ssize_t got = pread(fd, &bytes[static_cast<std::size_t>(at)],
                              static_cast<std::size_t>(length - at), at);
    if (got < 0) return false;
    if (got == 0) break;
    at += got;
  }
  bytes.resize(static_cast<std::size_t>(at));
  return true;
}

// Ordwell against Ordwell: one writer of the file at a time. A file system
// without locks is written all the same.
bool lock_whole_file(int fd) {
  while (flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    return errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL;
  }
  return true;
}

// Room for size new bytes on fd's file system. Copy-on-write file systems
// give an overwritten block a new place, so the whole size counts, not
// only what the file grows by. A file system that cannot tell is trusted;
// its writes still report.
bool room_for(int fd, off_t size) {
  struct statvfs fs {};
  if (fstatvfs(fd, &fs) != 0 || fs.f_frsize == 0) return true;
  const unsigned long long free_bytes =
      static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
  if (free_bytes >= static_cast<unsigned long long>(size)) return true;
  errno = ENOSPC;
  return false;
}

// Claims the blocks a growing file needs (a file system that writes in
// place then cannot run out half-way).
bool claim_room(int fd, off_t size) {
  if (size <= 0) return true;
  const int room = posix_fallocate(fd, 0, size);
  // Some file systems cannot say in advance; their writes still report.
  if (room == ENOSPC || room == EFBIG || room == EDQUOT) {
    errno = room;
    return false;
  }
  return true;
}

bool copy_bytes(int from, int to, off_t size) {
  std::vector<char> chunk(kCopyChunk);
  for (off_t at = 0; at < size;) {
    const ssize_t got = pread(from, chunk.data(), chunk.size(), at);
    if (got <= 0) {
      if (got == 0) errno = EIO;
      return false;
    }
    for (ssize_t put = 0; put < got;) {
      const ssize_t n =
          pwrite(to, chunk.data() + put, static_cast<std::size_t>(got - put), at + put);
      if (n <= 0) {
        if (n == 0) errno = EIO;
        return false;
      }
      put += n;
    }
    at += got;
  }
  return true;
}

// The new bytes over the locked file on to, the old ones put back when a
// write fails.
bool write_locked(int from, int to, off_t new_size) {
  struct stat old {};
  if (fstat(to, &old) != 0) return false;
  if (!room_for(to, new_size) || !claim_room(to, new_size)) return false;
  // Only the old bytes that the new ones cover can be lost by a failed
  // write; the file is cut to its new size only once they are all in.
  std::string kept;
  const bool keeps = read_start(to, std::min(old.st_size, new_size), kept);
  if (copy_bytes(from, to, new_size) && ftruncate(to, new_size) == 0 && fsync(to) == 0) {
    return true;
  }
  const int saved = errno;
  if (keeps && write_all_at(to, kept.data(), static_cast<off_t>(kept.size()))) {
    if (ftruncate(to, old.st_size) == 0) fsync(to);
  }
  errno = saved;
  return false;
}

}  // namespace

bool write_over(int from, const std::string& target) {
  struct stat st {};
  if (fstat(from, &st) != 0) return false;
  // Read too, to keep the old bytes; a file this user may only write is
  // written without them.
  int to = open(target.c_str(), O_RDWR | O_CLOEXEC);
  if (to < 0) to = open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (to < 0) return false;
  bool ok = lock_whole_file(to) && write_locked(from, to, st.st_size);
  const int saved = errno;
  // Closing drops the lock, after the bytes are on disk.
  if (close(to) != 0 && ok) return false;
  errno = saved;
  return ok;
}

}  // namespace ordwell
