#include "platform/kept_attributes_posix.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace ordwell {
namespace {

constexpr std::size_t kCopyChunk = 64 * 1024;

// The names of the extended attributes of a file (or of a descriptor's
// file when path is null), ACLs and security labels included. False when
// they cannot be listed; a file system without them has none.
bool attribute_names(const char* path, int fd, std::vector<std::string>& names) {
  names.clear();
  const ssize_t size = path != nullptr ? listxattr(path, nullptr, 0) : flistxattr(fd, nullptr, 0);
  if (size < 0) return errno == ENOTSUP;
  if (size == 0) return true;
  std::vector<char> list(static_cast<std::size_t>(size));
  const ssize_t got = path != nullptr ? listxattr(path, list.data(), list.size())
                                      : flistxattr(fd, list.data(), list.size());
  if (got < 0) return false;
  for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
    names.emplace_back(&list[at]);
    at += names.back().size() + 1;
  }
  return true;
}

bool attribute_value(const char* path, int fd, const std::string& name, std::string& value) {
  const ssize_t size = path != nullptr ? getxattr(path, name.c_str(), nullptr, 0)
                                       : fgetxattr(fd, name.c_str(), nullptr, 0);
  if (size < 0) return false;
  value.assign(static_cast<std::size_t>(size), '\0');
  const ssize_t got = path != nullptr ? getxattr(path, name.c_str(), &value[0], value.size())
                                      : fgetxattr(fd, name.c_str(), &value[0], value.size());
  if (got < 0) return false;
  value.resize(static_cast<std::size_t>(got));
  return true;
}

// The new file gets exactly the target's extended attributes (its ACL,
// SELinux label, user attributes): the ones it has and no others (a
// folder's default ACL may have given it one the target does not have).
bool carry_extended_attributes(int fd, const std::string& target) {
  std::vector<std::string> wanted, present;
  if (!attribute_names(target.c_str(), -1, wanted)) return false;
  if (!attribute_names(nullptr, fd, present)) return false;
  for (const std::string& name : present) {
    bool keep = false;
    for (const std::string& other : wanted) keep = keep || other == name;
    if (!keep && fremovexattr(fd, name.c_str()) != 0) return false;
  }
  std::string value, current;
  for (const std::string& name : wanted) {
    if (!attribute_value(target.c_str(), -1, name, value)) return false;
    // A label the system already gave it need not (and may not) be set.
    if (attribute_value(nullptr, fd, name, current) && current == value) continue;
    if (fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

}  // namespace

bool carry_attributes(int fd, const std::string& target, const struct stat& old) {
  struct stat now {};
  if (fstat(fd, &now) != 0) return false;
  // Changing the owner drops set-id bits, so it comes before the mode.
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  if (!carry_extended_attributes(fd, target)) return false;
  // After the ACL: the mode's group bits are then the ACL's mask again.
  if (fchmod(fd, old.st_mode & 07777) != 0) return false;
  // The system may clear a set-group-id bit it does not allow.
  if (fstat(fd, &now) != 0) return false;
  return (now.st_mode & 07777) == (old.st_mode & 07777) && now.st_uid == old.st_uid &&
         now.st_gid == old.st_gid;
}

bool write_over(int from, const std::string& target) {
  struct stat st {};
  if (fstat(from, &st) != 0) return false;
  const int to = open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (to < 0) return false;
  bool ok = true;
  if (st.st_size > 0) {
    const int room = posix_fallocate(to, 0, st.st_size);
    // Some file systems cannot say in advance; their writes still report.
    if (room == ENOSPC || room == EFBIG || room == EDQUOT) {
      errno = room;
      ok = false;
    }
  }
  std::vector<char> chunk(kCopyChunk);
  for (off_t at = 0; ok && at < st.st_size;) {
    const ssize_t got = pread(from, chunk.data(), chunk.size(), at);
    if (got <= 0) {
      if (got == 0) errno = EIO;
      ok = false;
      break;
    }
    for (ssize_t put = 0; ok && put < got;) {
      const ssize_t n = pwrite(to, chunk.data() + put, static_cast<std::size_t>(got - put), at + put);
      if (n <= 0) {
        if (n == 0) errno = EIO;
        ok = false;
      } else {
        put += n;
      }
    }
    at += got;
  }
  if (ok) ok = ftruncate(to, st.st_size) == 0 && fsync(to) == 0;
  const int saved = errno;
  if (close(to) != 0 && ok) return false;
  errno = saved;
  return ok;
}

}  // namespace ordwell
