#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/file_kind.h"
#include "platform/file_ops.h"

namespace ordwell {

bool same_file(const char* a, const char* b) {
  struct stat sa {}, sb {};
  if (stat(a, &sa) != 0 || stat(b, &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::FILE* open_for_reading(const char* path) {
  if (is_directory(path)) {
    errno = EISDIR;  // fopen would succeed, and the reason belongs in the log
    return nullptr;
  }
  return std::fopen(path, "rb");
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

// mkstemp's template: six letters it replaces.
constexpr char kTempSuffix[] = ".tmp-XXXXXX";
constexpr std::size_t kTempSuffixLength = sizeof kTempSuffix - 1;
// What a folder's file names may hold when the system cannot say.
constexpr long kDefaultNameMax = 255;

// The folder part of path, with its slash ("" for a bare name).
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The longest name a file in folder may have.
std::size_t name_max(const std::string& folder) {
  const long max = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return static_cast<std::size_t>(max > 0 ? max : kDefaultNameMax);
}

// name cut to at most length bytes, never inside a UTF-8 sequence.
std::string cut_name(const std::string& name, std::size_t length) {
  if (name.size() <= length) return name;
  while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  return name.substr(0, length);
}

// The temporary file's template: the target's name and a suffix, the name
// shortened when both would not fit the file system's limit (an output
// named with 250 bytes still gets its temporary file). Empty, with errno
// ENAMETOOLONG, when the target's own name is too long: it could never be
// renamed into place.
std::string temp_template(const std::string& target) {
  const std::string folder = folder_of(target);
  const std::string name = target.substr(folder.size());
  const std::size_t max = name_max(folder);
  if (name.size() > max) {
    errno = ENAMETOOLONG;
    return std::string();
  }
  const std::size_t room = max > kTempSuffixLength ? max - kTempSuffixLength : 1;
  return folder + cut_name(name, room) + kTempSuffix;
}

// The finished file takes the mode, owner and group of the file it replaces
// (as far as the system lets this process); a new file gets what a plain
// fopen would give it (0666 less umask).
void copy_attributes(int fd, const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    if (fchown(fd, st.st_uid, st.st_gid) != 0) {
      // Not the owner's to give away: the file keeps this process's ids.
    }
    fchmod(fd, st.st_mode & 07777);
    return;
  }
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);  // mkstemp makes 0600
}

// Pushes a file's bytes to the disk; the descriptor is opened anew because
// the writer has closed its stream by now.
bool sync_file(const char* path) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  const int saved = errno;
  close(fd);
  errno = saved;
  return ok;
}

// Makes a rename in folder durable. Some file systems cannot sync a folder;
// the new file is in place by then, so a failure here is not the user's
// loss and is not reported.
void sync_folder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

TempFile create_temp_beside(const char* target) {
  TempFile temp;
  const std::string real_target = follow_links(target);
  const std::string pattern = temp_template(real_target);
  if (pattern.empty()) return temp;
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return temp;
  copy_attributes(fd, real_target);
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const int saved = errno;
    close(fd);
    unlink(name.data());
    errno = saved;
    return temp;
  }
  temp.file = file;
  temp.path = name.data();
  return temp;
}

// The new file reaches the disk before its name replaces the old one, so a
// power cut leaves the old file or the new one, never an empty one.
bool replace_file(const char* temp_path, const char* target) {
  const std::string real_target = follow_links(target);
  if (!sync_file(temp_path)) return false;
  if (std::rename(temp_path, real_target.c_str()) != 0) return false;
  sync_folder(folder_of(real_target));
  return true;
}

bool remove_file(const char* path) { return std::remove(path) == 0; }

}  // namespace ordwell
