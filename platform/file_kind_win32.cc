// Windows outputs: files, folders, and the devices and pipes a handle can
// tell (NUL, CON, \\.\pipe\...). Links are left to the system.
#include <windows.h>
#include <io.h>

#include <cstdint>
#include <cstdio>

#include <string>

#include "platform/file_kind.h"
#include "platform/utf16_win32.h"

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
std::string lowered(std::string text) {
  for (char& c : text) c = lower(c);
  return text;
}

HANDLE open_for_query(const std::string& path) {
  return CreateFileW(to_utf16(path).c_str(), 0,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Volume and file index of an existing file or folder; empty when there is
// none.
std::string identity_key(const std::string& path) {
  HANDLE h = open_for_query(path);
  if (h == INVALID_HANDLE_VALUE) return std::string();
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL ok = GetFileInformationByHandle(h, &info);
  CloseHandle(h);
  if (!ok) return std::string();
  return std::to_string(info.dwVolumeSerialNumber) + ':' + std::to_string(info.nFileIndexHigh) +
         ':' + std::to_string(info.nFileIndexLow);
}

// Volume, index, size and last write of an open plain file; Windows keeps
// no change time in this record, so the creation time stands in for it
// (a save by rename gives a new index anyway).
std::string state_key(HANDLE h) {
  if (GetFileType(h) != FILE_TYPE_DISK) return std::string();
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(h, &info)) return std::string();
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::string();
  return std::to_string(info.dwVolumeSerialNumber) + ':' + std::to_string(info.nFileIndexHigh) +
         ':' + std::to_string(info.nFileIndexLow) + ':' + std::to_string(info.nFileSizeHigh) +
         ':' + std::to_string(info.nFileSizeLow) + ':' +
         std::to_string(info.ftLastWriteTime.dwHighDateTime) + '.' +
         std::to_string(info.ftLastWriteTime.dwLowDateTime) + ':' +
         std::to_string(info.ftCreationTime.dwHighDateTime) + '.' +
         std::to_string(info.ftCreationTime.dwLowDateTime);
}

}  // namespace

std::string file_state(const char* path) {
  HANDLE h = open_for_query(path);
  if (h == INVALID_HANDLE_VALUE) return std::string();
  std::string state = state_key(h);
  CloseHandle(h);
  return state;
}

std::string file_state(std::FILE* file) {
  if (file == nullptr) return std::string();
  const intptr_t os_handle = _get_osfhandle(_fileno(file));
  if (os_handle == -1) return std::string();
  return state_key(reinterpret_cast<HANDLE>(os_handle));
}

OutputKind output_kind(const char* path) {
  std::uint64_t size = 0;
  return output_kind(path, size);
}

OutputKind output_kind(const char* path, std::uint64_t& size) {
  size = 0;
  const DWORD attributes = GetFileAttributesW(to_utf16(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return OutputKind::kDirectory;
  }
  HANDLE h = open_for_query(path);
  if (h == INVALID_HANDLE_VALUE) {
    return attributes == INVALID_FILE_ATTRIBUTES ? OutputKind::kMissing : OutputKind::kFile;
  }
  const DWORD type = GetFileType(h);
  LARGE_INTEGER length {};
  if (type == FILE_TYPE_DISK && GetFileSizeEx(h, &length)) {
    size = static_cast<std::uint64_t>(length.QuadPart);
  }
  CloseHandle(h);
  return type == FILE_TYPE_DISK ? OutputKind::kFile : OutputKind::kSpecial;
}

std::string follow_links(const char* path) { return path; }

std::string existing_file_key(const char* path) { return identity_key(path); }

std::string place_key(const char* path) {
  std::string key = identity_key(path);
  if (!key.empty()) return key;
  std::string folder, name;
  split(path, folder, name);
  if (name.empty() || name == "." || name == "..") return std::string();
  key = identity_key(folder);
  if (key.empty()) return std::string();
  // Neither separator can be part of a name, so this never equals a file's key.
  return key + '\\' + lowered(name);
}

std::string name_key(const char* path) {
  std::string folder, name;
  split(path, folder, name);
  if (name.empty() || name == "." || name == "..") return std::string();
  const std::string key = identity_key(folder);
  return key.empty() ? std::string() : key + '\\' + lowered(name);
}

}  // namespace ordwell
