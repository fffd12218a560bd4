/*
 * Answers questions about POSIX paths with stat, lstat and readlink: what a path names, where a
 * write through its links lands, and keys that identify a file or a place. Keys are built from
 * device and inode numbers, so two spellings of one file give one key. State keys add the size and
 * the modification and change times, so a later look can tell that the file changed.
 */
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/file_kind.h"

namespace ordwell {
namespace {

// The kernel gives up after about this many links in a row; so do we.
constexpr int kMaxLinkHops = 40;

// The folder part of path ("" for a bare name) and the name after it.
void split(const std::string& path, std::string& folder, std::string& name) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder.clear();
    name = path;
  } else {
    folder = path.substr(0, slash + 1);
    name = path.substr(slash + 1);
  }
}

bool read_link(const std::string& path, std::string& target) {
  // A result that fills the whole buffer may be cut, since readlink gives no terminator and no
  // sign of truncation, so it counts as a failure.
  std::vector<char> buffer(PATH_MAX);
  const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
  if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) return false;
  target.assign(buffer.data(), static_cast<std::size_t>(length));
  return true;
}

std::string identity_key(const struct stat& st) {
  return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino);
}

std::string state_key(const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return std::string();
  // Nanoseconds are kept so two writes within one second still give different keys where the file
  // system stores finer times.
  return identity_key(st) + ':' + std::to_string(st.st_size) + ':' +
         std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ':' +
         std::to_string(st.st_ctim.tv_sec) + '.' + std::to_string(st.st_ctim.tv_nsec);
}

}  // namespace

std::string file_state(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 ? state_key(st) : std::string();
}

std::string file_state(std::FILE* file) {
  struct stat st {};
  return file != nullptr && fstat(fileno(file), &st) == 0 ? state_key(st) : std::string();
}

OutputKind output_kind(const char* path) {
  std::uint64_t size = 0;
  return output_kind(path, size);
}

OutputKind output_kind(const char* path, std::uint64_t& size) {
  size = 0;
  struct stat st {};
  // stat follows links, so a dangling link reads as missing.
  if (stat(path, &st) != 0) return OutputKind::kMissing;
  if (S_ISDIR(st.st_mode)) return OutputKind::kDirectory;
  if (!S_ISREG(st.st_mode)) return OutputKind::kSpecial;
  size = static_cast<std::uint64_t>(st.st_size);
  return OutputKind::kFile;
}

std::string follow_links(const char* path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    // The walk stops at the first path that is no link or cannot be looked at; for a -> b -> c
    // with c a file, c comes back after two hops.
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target;
    if (!read_link(current, target) || target.empty()) return current;
    if (target[0] == '/') {
      current = target;
    } else {
      // A relative link is relative to the folder the link is in.
      std::string folder, name;
      split(current, folder, name);
      current = folder + target;
    }
  }
  // After kMaxLinkHops hops the path as given is returned, not the last link reached.
  return path;
}

std::string existing_file_key(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 ? identity_key(st) : std::string();
}

std::string place_key(const char* path) {
  struct stat st {};
  if (stat(path, &st) == 0) return identity_key(st);
  std::string folder, name;
  split(follow_links(path), folder, name);
  // "." and ".." name folders, not a new name in one, so no place can be told for them.
  if (name.empty() || name == "." || name == "..") return std::string();
  if (stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return std::string();
  // A '/' cannot be part of a name, so this never equals an existing file's key.
  return identity_key(st) + '/' + name;
}

std::string name_key(const char* path) {
  std::string folder, name;
  // The last part is not followed, though stat still follows links inside the folder part.
  split(path, folder, name);
  if (name.empty() || name == "." || name == "..") return std::string();
  struct stat st {};
  if (stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return std::string();
  return identity_key(st) + '/' + name;
}

}  // namespace ordwell
