#include "platform/file_ops.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ordwell {

bool same_file(const char* a, const char* b) {
  struct stat sa {}, sb {};
  if (stat(a, &sa) != 0 || stat(b, &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::FILE* open_for_reading(const char* path) {
  return is_directory(path) ? nullptr : std::fopen(path, "rb");
}

bool is_directory(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_read_only_file(const char* path) {
  struct stat st {};
  if (stat(path, &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return (st.st_mode & S_IWUSR) == 0;
}

namespace {

// The file a write to path really lands in: a symbolic link is followed, so
// replacing a linked config updates the file behind the link and keeps the
// link.
std::string write_target(const char* path) {
  struct stat st {};
  if (lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = realpath(path, nullptr)) {
      std::string resolved = real;
      std::free(real);
      return resolved;
    }
  }
  return path;
}

// The permissions the finished file should have: those of the file it
// replaces, or what a plain fopen would give a new file (0666 less umask).
mode_t final_mode(const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

TempFile create_temp_beside(const char* target) {
  TempFile temp;
  const std::string real_target = write_target(target);
  std::string pattern = real_target + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return temp;
  fchmod(fd, final_mode(real_target));  // mkstemp makes 0600
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    close(fd);
    unlink(name.data());
    return temp;
  }
  temp.file = file;
  temp.path = name.data();
  return temp;
}

bool replace_file(const char* temp_path, const char* target) {
  return std::rename(temp_path, write_target(target).c_str()) == 0;
}

bool remove_file(const char* path) { return std::remove(path) == 0; }

}  // namespace ordwell
