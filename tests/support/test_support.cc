/*
 * Implements the shared test helpers: a log whose messages join in order, a temporary directory
 * made by mkdtemp and removed recursively on destruction, and whole-file binary read and write. It
 * also checks existence, lists directories and finds the .cfg corpus. Listings are sorted so
 * results don't depend on filesystem order.
 */
#include "tests/support/test_support.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace ordwell_test {

std::string RecordingLog::joined() const {
  std::string text;
  for (const std::string& message : messages) text += message;
  return text;
}

ScopedTempDir::ScopedTempDir() {
  std::string pattern = ::testing::TempDir() + "ordwell-test-XXXXXX";
  // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable NUL-terminated buffer,
  // not the string's const data.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create a temp directory");
  path_ = name.data();
}

ScopedTempDir::~ScopedTempDir() {
  // Every filesystem call takes this error code, so the destructor never throws.
  std::error_code ignored;
  // Tests may leave read-only folders behind; open them up first.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Symlinks are skipped so that no folder outside the directory gets its permissions changed.
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
  }
  // The iterator does not visit the top folder itself, so it is opened separately before removal.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed write ends this helper and fails the calling test.
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // A missing file inserts no characters, which yields an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

bool file_exists(const std::string& path) {
  struct stat st {};
  // lstat counts a dangling symlink as existing.
  return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> list_directory(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string corpus_dir() {
  const char* configured = ORDWELL_CORPUS_DIR;
  std::error_code ignored;
  return std::filesystem::is_directory(configured, ignored) ? configured : std::string();
}

std::vector<std::string> corpus_files() {
  std::vector<std::string> files;
  const std::string dir = corpus_dir();
  if (dir.empty()) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".cfg") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace ordwell_test
