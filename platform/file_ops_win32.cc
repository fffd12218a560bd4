// Windows side of the file services. Paths arrive as UTF-8 and go to the
// system through the wide calls, so any folder name works: Cyrillic, CJK,
// emoji, whatever the system's code page.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/file_ops.h"
#include "platform/utf16_win32.h"

namespace ordwell {
namespace {

// Temporary names tried before giving up.
constexpr int kTempAttempts = 100;
constexpr std::size_t kSuffixSize = 32;
// The longest file name (one path component) that NTFS and FAT take.
constexpr std::size_t kMaxNameUnits = 255;

HANDLE open_existing(const char* path, DWORD access) {
  return CreateFileW(to_utf16(path).c_str(), access,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool file_identity(const char* path, BY_HANDLE_FILE_INFORMATION* info) {
  HANDLE h = open_existing(path, 0);
  if (h == INVALID_HANDLE_VALUE) return false;
  BOOL ok = GetFileInformationByHandle(h, info);
  CloseHandle(h);
  return ok != FALSE;
}

DWORD attributes_of(const char* path) { return GetFileAttributesW(to_utf16(path).c_str()); }

// The temporary file's name: the target's name and the suffix, the name
// shortened when both would pass the 255 UTF-16 units that a file name may
// have (never between the two halves of a surrogate pair).
std::wstring temp_name(const std::wstring& target, std::size_t name_start, const wchar_t* suffix) {
  const std::size_t suffix_length = std::wcslen(suffix);
  std::size_t name_length = target.size() - name_start;
  if (name_length + suffix_length > kMaxNameUnits) {
    name_length = kMaxNameUnits - suffix_length;
    const wchar_t last = target[name_start + name_length - 1];
    if (last >= 0xD800 && last <= 0xDBFF) --name_length;
  }
  return target.substr(0, name_start + name_length) + suffix;
}

std::wstring full_path(const std::wstring& path) {
  const DWORD units = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (units == 0) return path;
  std::wstring full(units, L'\0');
  const DWORD written = GetFullPathNameW(path.c_str(), units, &full[0], nullptr);
  if (written == 0 || written >= units) return path;
  full.resize(written);
  return full;
}

// ReplaceFileW gives the new file the old one's attributes; where it does
// not (Wine), the visible ones are set again, so a hidden config stays
// hidden.
void keep_attributes(const std::wstring& path, DWORD old_attributes) {
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD now = GetFileAttributesW(path.c_str());
  if (now == INVALID_FILE_ATTRIBUTES) return;
  const DWORD wanted = old_attributes & kKept;
  if ((now & wanted) == wanted) return;
  SetFileAttributesW(path.c_str(), (now & kKept) | wanted);
}

}  // namespace

bool same_file(const char* a, const char* b) {
  BY_HANDLE_FILE_INFORMATION ia{}, ib{};
  if (!file_identity(a, &ia) || !file_identity(b, &ib)) return false;
  return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

std::FILE* open_for_reading(const char* path) { return _wfopen(to_utf16(path).c_str(), L"rb"); }

bool is_directory(const char* path) {
  const DWORD attributes = attributes_of(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool is_read_only_file(const char* path) {
  const DWORD attributes = attributes_of(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return false;
  return (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool may_write_file(const char* path) {
  HANDLE h = CreateFileW(to_utf16(path).c_str(), GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    CloseHandle(h);
    return true;
  }
  const DWORD code = GetLastError();
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

TempFile create_temp_beside(const char* target) {
  TempFile temp;
  const std::wstring wide_target = to_utf16(target);
  const std::size_t slash = wide_target.find_last_of(L"\\/");
  const std::size_t name_start = slash == std::wstring::npos ? 0 : slash + 1;
  const DWORD seed = GetTickCount() ^ GetCurrentProcessId();
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    wchar_t suffix[kSuffixSize];
    std::swprintf(suffix, kSuffixSize, L".tmp-%08lx", static_cast<unsigned long>(seed + attempt));
    const std::wstring wide_name = temp_name(wide_target, name_start, suffix);
    // Shared for deletion: Ctrl-C's handler must be able to remove the file
    // while the conversion still holds it open.
    const HANDLE h = CreateFileW(wide_name.c_str(), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return temp;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
      CloseHandle(h);
      DeleteFileW(wide_name.c_str());
      return temp;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) {
      _close(fd);
      DeleteFileW(wide_name.c_str());
      return temp;
    }
    temp.file = file;
    temp.path = to_utf8(wide_name);
    return temp;
  }
  return temp;
}

// The finished file's bytes reach the disk before its name replaces the old
// file, so a power cut cannot leave an empty file under the old name.
// ReplaceFileW keeps the old file's attributes, security and streams.
bool replace_file(TempFile& temp, const char* target, std::string* changed_folder) {
  std::FILE* file = temp.file;
  temp.file = nullptr;
  if (file == nullptr) return false;
  bool ok = std::fflush(file) == 0;
  if (ok) {
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    ok = FlushFileBuffers(h) != FALSE;
  }
  const DWORD code = GetLastError();
  if (std::fclose(file) != 0 && ok) return false;
  SetLastError(code);
  if (!ok) return false;
  // Full paths: a bare file name makes ReplaceFileW fail on some systems
  // (Wine) with "The directory name is invalid".
  const std::wstring wide_temp = full_path(to_utf16(temp.path));
  const std::wstring wide_target = full_path(to_utf16(target));
  const DWORD old_attributes = GetFileAttributesW(wide_target.c_str());
  if (old_attributes != INVALID_FILE_ATTRIBUTES) {
    ok = ReplaceFileW(wide_target.c_str(), wide_temp.c_str(), nullptr,
                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != FALSE;
    if (ok) keep_attributes(wide_target, old_attributes);
  } else {
    ok = MoveFileExW(wide_temp.c_str(), wide_target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
  }
  if (!ok) return false;
  temp.path.clear();
  // The move was written through; no folder is left to flush.
  if (changed_folder != nullptr) changed_folder->clear();
  return true;
}

void discard_temp(TempFile& temp) {
  if (temp.file != nullptr) std::fclose(temp.file);
  temp.file = nullptr;
  if (!temp.path.empty()) DeleteFileW(to_utf16(temp.path).c_str());
  temp.path.clear();
}

void sync_folder(const std::string&) {}

}  // namespace ordwell
