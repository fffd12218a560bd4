#include "platform/kept_attributes_posix.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace ordwell {
namespace {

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

}  // namespace ordwell
