// The disk as the writes over one file see it, for the faults of writing a
// file in place: how much room the file system says it has, a write that
// finds the disk full, and a write that waits until the test lets it go.
// The calls are taken over by this test program (the library's pwrite and
// fstatvfs resolve to the definitions here) and passed on to the C library;
// a forked child keeps what was set before the fork.
#pragma once

#include <sys/types.h>

namespace ordwell_faults {

struct InPlaceDisk {
  ino_t inode = 0;  // the file whose writes are watched
  // What fstatvfs says is free on any file system, in bytes (-1: the truth).
  long long free_bytes = -1;
  // The first write to the file that would take it past this many bytes
  // written fails with ENOSPC, and later ones succeed again, as when room
  // was taken and given back meanwhile (-1: never).
  long long fail_after = -1;
  // The write to the file with this number (1 is the first) first writes a
  // byte to reached_fd, then waits for a byte on go_fd (0: none waits).
  int pause_at_write = 0;
  int reached_fd = -1;
  int go_fd = -1;
};

// Watches the writes described by disk until stop_watching_in_place.
void watch_in_place(const InPlaceDisk& disk);
void stop_watching_in_place();

}  // namespace ordwell_faults
