#include "tests/faults/sync_spy.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace ordwell_faults {
namespace {

// The spy that is watching, if any.
std::vector<std::string>* g_events = nullptr;

// A file being written may have no name yet; its inode tells it apart.
std::string descriptor_inode(int fd) {
  struct stat st {};
  return fstat(fd, &st) != 0 ? "?" : std::to_string(st.st_ino);
}

template <typename Function>
Function next_definition(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

SyncSpy::SyncSpy() { g_events = &events_; }
SyncSpy::~SyncSpy() { g_events = nullptr; }

}  // namespace ordwell_faults

extern "C" int fsync(int fd) {
  using Fsync = int (*)(int);
  static const Fsync real = ordwell_faults::next_definition<Fsync>("fsync");
  if (ordwell_faults::g_events != nullptr) {
    ordwell_faults::g_events->push_back("fsync " + ordwell_faults::descriptor_inode(fd));
  }
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const Rename real = ordwell_faults::next_definition<Rename>("rename");
  if (ordwell_faults::g_events != nullptr) {
    ordwell_faults::g_events->push_back(std::string("rename ") + from + " " + to);
  }
  return real(from, to);
}
