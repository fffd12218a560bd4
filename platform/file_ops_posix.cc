#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/file_kind.h"
#include "platform/file_ops.h"
#include "platform/kept_attributes_posix.h"
#include "platform/write_over_posix.h"

namespace ordwell {

bool same_file(const char* a, const char* b) {
  struct stat sa {}, sb {};
  // b first: callers pass an output there, which often does not exist yet.
  if (stat(b, &sb) != 0 || stat(a, &sa) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::FILE* open_for_reading(const char* path) {
  if (is_directory(path)) {
    errno = EISDIR;  // fopen would succeed, and the reason belongs in the log
    return nullptr;
  }
  std::FILE* file = std::fopen(path, "rb");
  // A config is read whole, in as few calls as its size allows (read_all):
  // a buffer would only copy it, and cost a look at the file to size it.
  if (file != nullptr) std::setvbuf(file, nullptr, _IONBF, 0);
  return file;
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

bool may_write_file(const char* path) {
  // The effective ids decide, as they do for the open that would follow.
  return faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

namespace {

// mkstemp's template: six letters it replaces.
constexpr char kTempSuffix[] = ".tmp-XXXXXX";
constexpr std::size_t kTempSuffixLength = sizeof kTempSuffix - 1;
constexpr std::size_t kTempLetters = 6;
// Names tried when an unnamed file is given its name.
constexpr int kNameAttempts = 100;
// What a folder's file names may hold when the system cannot say.
constexpr long kDefaultNameMax = 255;
// Where the system shows a descriptor as a path (for linking an unnamed file).
constexpr char kDescriptorFolder[] = "/proc/self/fd/";

// The folder part of path, with its slash ("" for a bare name).
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const char* folder_or_here(const std::string& folder) {
  return folder.empty() ? "." : folder.c_str();
}

// The longest name a file in folder may have.
std::size_t name_max(const std::string& folder) {
  const long max = pathconf(folder_or_here(folder), _PC_NAME_MAX);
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

// The template with its last letters made up, as mkstemp does.
std::string fill_template(const std::string& pattern, unsigned long long seed) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = pattern;
  for (std::size_t i = name.size() - kTempLetters; i < name.size(); ++i) {
    name[i] = kLetters[seed % (sizeof kLetters - 1)];
    seed /= sizeof kLetters - 1;
  }
  return name;
}

// Two runs that pick the same letters at the same moment find the name
// taken and try the next.
unsigned long long name_seed() {
  timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<unsigned long long>(now.tv_nsec) * 2654435761ULL ^
         static_cast<unsigned long long>(now.tv_sec);
}

// A file without a name in folder, where the system offers it and can name
// it later; -1 otherwise.
int open_unnamed(const std::string& folder, mode_t mode) {
#ifdef O_TMPFILE
  // Whether /proc is there does not change while the program runs.
  static const bool can_name = access(kDescriptorFolder, X_OK) == 0;
  if (!can_name) return -1;
  return open(folder_or_here(folder), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
#else
  (void)folder;
  (void)mode;
  return -1;
#endif
}

// Gives the finished unnamed file a unique name beside its target.
bool give_name(int fd, const std::string& pattern, std::string& path) {
  const std::string descriptor = kDescriptorFolder + std::to_string(fd);
  const unsigned long long seed = name_seed();
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = fill_template(pattern, seed + static_cast<unsigned>(attempt) * 7919);
    if (linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      path = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

TempFile create_temp_beside(const char* target) {
  TempFile temp;
  // One look tells a target that is no link (most are) what it is.
  struct stat old {};
  const bool looked = lstat(target, &old) == 0;
  const bool linked = looked && S_ISLNK(old.st_mode);
  const std::string real_target = linked ? follow_links(target) : std::string(target);
  const std::string pattern = temp_template(real_target);
  if (pattern.empty()) return temp;
  if (linked && stat(real_target.c_str(), &old) != 0) old = {};
  const bool replaces = looked && S_ISREG(old.st_mode);
  // A new file gets what a plain fopen would give it (0666 less umask, or
  // the folder's default ACL); a replacing one starts private.
  int fd = open_unnamed(folder_of(real_target), replaces ? 0600 : 0666);
  std::string name;
  if (fd < 0) {
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    fd = mkstemp(buffer.data());
    if (fd < 0) return temp;
    name = buffer.data();
    if (!replaces) {
      const mode_t mask = umask(0);
      umask(mask);
      fchmod(fd, 0666 & ~mask);  // mkstemp makes 0600
    }
  }
  if (replaces) temp.in_place = !carry_attributes(fd, real_target, old);
  temp.other_links = temp.in_place && old.st_nlink > 1;
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const int saved = errno;
    close(fd);
    if (!name.empty()) unlink(name.c_str());
    errno = saved;
    return temp;
  }
  // The whole text comes in one write: no buffer to copy it through (and no
  // look at the file to size one).
  std::setvbuf(file, nullptr, _IONBF, 0);
  temp.file = file;
  temp.path = name;
  temp.target = real_target;
  temp.name_template = pattern;
  return temp;
}

// The new file reaches the disk before its name replaces the old one, so a
// power cut leaves the old file or the new one, never an empty one.
bool replace_file(TempFile& temp, const char* target, std::string* changed_folder) {
  const std::string real_target = temp.target.empty() ? follow_links(target) : temp.target;
  std::FILE* file = temp.file;
  temp.file = nullptr;
  if (file == nullptr) return false;
  const int fd = fileno(file);
  bool ok = std::fflush(file) == 0;
  if (ok && temp.in_place) {
    ok = write_over(fd, real_target);
  } else if (ok) {
    ok = fsync(fd) == 0;
    if (ok && temp.path.empty()) {
      const std::string pattern =
          temp.name_template.empty() ? temp_template(real_target) : temp.name_template;
      ok = !pattern.empty() && give_name(fd, pattern, temp.path);
    }
  }
  int saved = errno;
  if (std::fclose(file) != 0 && ok) {
    saved = errno;
    ok = false;
  }
  errno = saved;
  if (temp.in_place) {
    if (!temp.path.empty()) unlink(temp.path.c_str());
    temp.path.clear();
    errno = saved;
    return ok;
  }
  if (!ok) return false;
  if (std::rename(temp.path.c_str(), real_target.c_str()) != 0) return false;
  temp.path.clear();
  if (changed_folder != nullptr) *changed_folder = folder_or_here(folder_of(real_target));
  return true;
}

void discard_temp(TempFile& temp) {
  if (temp.file != nullptr) std::fclose(temp.file);
  temp.file = nullptr;
  if (!temp.path.empty()) unlink(temp.path.c_str());
  temp.path.clear();
}

void sync_folder(const std::string& folder) {
  const int fd = open(folder_or_here(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace ordwell
