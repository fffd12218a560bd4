// Windows side of the file services; ANSI paths throughout, as the program
// takes them from its fields and command line.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/file_ops.h"

namespace ordwell {
namespace {

bool file_identity(const char* path, BY_HANDLE_FILE_INFORMATION* info) {
  HANDLE h = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  BOOL ok = GetFileInformationByHandle(h, info);
  CloseHandle(h);
  return ok != FALSE;
}

}  // namespace

bool same_file(const char* a, const char* b) {
  BY_HANDLE_FILE_INFORMATION ia{}, ib{};
  if (!file_identity(a, &ia) || !file_identity(b, &ib)) return false;
  return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

std::FILE* open_for_reading(const char* path) { return std::fopen(path, "rb"); }

bool is_directory(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool is_read_only_file(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return false;
  return (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

TempFile create_temp_beside(const char* target) {
  TempFile temp;
  DWORD seed = GetTickCount() ^ GetCurrentProcessId();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08lx", static_cast<unsigned long>(seed + attempt));
    std::string name = std::string(target) + suffix;
    int fd = _open(name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return temp;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) {
      _close(fd);
      DeleteFileA(name.c_str());
      return temp;
    }
    temp.file = file;
    temp.path = name;
    return temp;
  }
  return temp;
}

bool replace_file(const char* temp_path, const char* target) {
  return MoveFileExA(temp_path, target, MOVEFILE_REPLACE_EXISTING) != FALSE;
}

bool remove_file(const char* path) { return DeleteFileA(path) != FALSE; }

}  // namespace ordwell
