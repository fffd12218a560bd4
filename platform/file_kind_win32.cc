// Windows outputs are files: device names and links are left to the system.
#include <string>

#include "platform/file_kind.h"
#include "platform/file_ops.h"

namespace ordwell {
namespace {

void split(const std::string& path, std::string& folder, std::string& name) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator == std::string::npos) {
    folder = ".";
    name = path;
  } else {
    folder = path.substr(0, separator + 1);
    name = path.substr(separator + 1);
  }
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// File names on Windows compare without case.
bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool is_stream_file(const char*) { return false; }

std::string follow_links(const char* path) { return path; }

bool same_place(const char* a, const char* b) {
  if (same_file(a, b)) return true;
  std::string folder_a, name_a, folder_b, name_b;
  split(a, folder_a, name_a);
  split(b, folder_b, name_b);
  if (name_a.empty() || !same_name(name_a, name_b)) return false;
  return same_file(folder_a.c_str(), folder_b.c_str());
}

}  // namespace ordwell
