/*
 * Defines pwrite, pwrite64, fstatvfs and fstatvfs64 for this program, each passing the call on to
 * the C library definition that dlsym(RTLD_NEXT) finds. While watching, writes to the watched
 * inode are counted, may pause on a pipe handshake, and may fail once with ENOSPC. Meanwhile
 * fstatvfs reports the configured free bytes. watch_in_place copies the settings and resets the
 * counters in plain globals, which a forked child inherits.
 */
#include "tests/faults/in_place_disk.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace ordwell_faults {
namespace {

bool g_watching = false;
InPlaceDisk g_disk;
long long g_written = 0;
int g_writes = 0;

template <typename Function>
Function next_definition(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool watched(int fd) {
  struct stat st {};
  return g_watching && fstat(fd, &st) == 0 && st.st_ino == g_disk.inode;
}

// False when the write must fail for want of room.
bool before_write(int fd, std::size_t length) {
  if (!watched(fd)) return true;
  ++g_writes;
  if (g_writes == g_disk.pause_at_write) {
    char byte = 1;
    // Sends the test one byte, then blocks until it sends one back; if either pipe fails, the
    // process ends with status 1.
    if (write(g_disk.reached_fd, &byte, 1) != 1 || read(g_disk.go_fd, &byte, 1) != 1) _exit(1);
  }
  // Example: with fail_after 65537 and 65536-byte writes, the first write brings the total to
  // 65536 and passes. The second would reach 131072, so it fails, uncounted, and sets fail_after
  // to -1 so that later writes pass.
  if (g_disk.fail_after >= 0 &&
      g_written + static_cast<long long>(length) > g_disk.fail_after) {
    g_disk.fail_after = -1;
    errno = ENOSPC;
    return false;
  }
  g_written += static_cast<long long>(length);
  return true;
}

void report_room(int fd, struct statvfs* fs) {
  // A zero fragment size is skipped because it would divide by zero below.
  if (!g_watching || g_disk.free_bytes < 0 || fs->f_frsize == 0) return;
  (void)fd;
  // Example: 100000 free bytes with 4096-byte fragments gives 24 blocks, and f_bfree gets the same
  // count.
  fs->f_bavail = static_cast<fsblkcnt_t>(static_cast<unsigned long long>(g_disk.free_bytes) /
                                         fs->f_frsize);
  fs->f_bfree = fs->f_bavail;
}

}  // namespace

void watch_in_place(const InPlaceDisk& disk) {
  g_disk = disk;
  g_written = 0;
  g_writes = 0;
  g_watching = true;
}

void stop_watching_in_place() { g_watching = false; }

}  // namespace ordwell_faults

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t length, off_t at) {
  using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
  // As a static local, the lookup runs once, on the first call.
  static const Pwrite real = ordwell_faults::next_definition<Pwrite>("pwrite");
  if (!ordwell_faults::before_write(fd, length)) return -1;
  return real(fd, bytes, length, at);
}

extern "C" ssize_t pwrite64(int fd, const void* bytes, size_t length, off64_t at) {
  using Pwrite = ssize_t (*)(int, const void*, size_t, off64_t);
  static const Pwrite real = ordwell_faults::next_definition<Pwrite>("pwrite64");
  if (!ordwell_faults::before_write(fd, length)) return -1;
  return real(fd, bytes, length, at);
}

extern "C" int fstatvfs(int fd, struct statvfs* fs) {
  using Fstatvfs = int (*)(int, struct statvfs*);
  static const Fstatvfs real = ordwell_faults::next_definition<Fstatvfs>("fstatvfs");
  const int result = real(fd, fs);
  if (result == 0) ordwell_faults::report_room(fd, fs);
  return result;
}

extern "C" int fstatvfs64(int fd, struct statvfs64* fs) {
  using Fstatvfs = int (*)(int, struct statvfs64*);
  static const Fstatvfs real = ordwell_faults::next_definition<Fstatvfs>("fstatvfs64");
  const int result = real(fd, fs);
  // The same layout as struct statvfs on the 64-bit systems this runs on.
  if (result == 0) ordwell_faults::report_room(fd, reinterpret_cast<struct statvfs*>(fs));
  return result;
}
