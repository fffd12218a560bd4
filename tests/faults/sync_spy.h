// Watches the fsync and rename calls of this process, so that a test can
// see in which order a replaced file reaches the disk. The calls are taken
// over by this test program (the library's calls resolve to the definitions
// here) and passed on to the C library.
#pragma once

#include <string>
#include <vector>

namespace ordwell_faults {

class SyncSpy {
 public:
  SyncSpy();
  ~SyncSpy();
  SyncSpy(const SyncSpy&) = delete;
  SyncSpy& operator=(const SyncSpy&) = delete;

  // "fsync <inode of the descriptor's file>" and "rename <from> <to>", in
  // order.
  const std::vector<std::string>& events() const { return events_; }

 private:
  std::vector<std::string> events_;
};

}  // namespace ordwell_faults
