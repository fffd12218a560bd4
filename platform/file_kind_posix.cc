#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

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
  std::vector<char> buffer(PATH_MAX);
  const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
  if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) return false;
  target.assign(buffer.data(), static_cast<std::size_t>(length));
  return true;
}

}  // namespace

bool is_stream_file(const char* path) {
  struct stat st {};
  if (stat(path, &st) != 0) return false;
  return S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
}

std::string follow_links(const char* path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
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
  return path;
}

bool same_place(const char* a, const char* b) {
  struct stat sa {}, sb {};
  const bool a_exists = stat(a, &sa) == 0;
  const bool b_exists = stat(b, &sb) == 0;
  if (a_exists && b_exists) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (a_exists || b_exists) return false;
  std::string folder_a, name_a, folder_b, name_b;
  split(follow_links(a), folder_a, name_a);
  split(follow_links(b), folder_b, name_b);
  if (name_a.empty() || name_a != name_b || name_a == "." || name_a == "..") return false;
  if (folder_a.empty()) folder_a = ".";
  if (folder_b.empty()) folder_b = ".";
  if (stat(folder_a.c_str(), &sa) != 0 || stat(folder_b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace ordwell
