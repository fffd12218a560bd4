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

bool is_directory(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_read_only_file(const char* path) {
  struct stat st {};
  if (stat(path, &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return (st.st_mode & S_IWUSR) == 0;
}

TempFile create_temp_beside(const char* target) {
  TempFile temp;
  std::string pattern = std::string(target) + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return temp;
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
  return std::rename(temp_path, target) == 0;
}

bool remove_file(const char* path) { return std::remove(path) == 0; }

}  // namespace ordwell
