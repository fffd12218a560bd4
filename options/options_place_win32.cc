/*
 * Asks the file system and the environment for the facts that choose_options_path weighs, then
 * leaves the choice to it. The folder is probed, and %APPDATA% looked up, only when no file lies
 * beside the program.
 */
#include "options/options_place_win32.h"

#include <windows.h>
#include <shlobj.h>

#include "options/options_place.h"
#include "platform/utf16_win32.h"

namespace ordwell {
namespace {

// The one honest test of a folder: create a file there (and let it go).
bool folder_takes_files(const std::wstring& folder) {
  // The process id in the name keeps two running copies from meeting on one probe, where
  // CREATE_NEW would make the second think the folder refuses files.
  const std::wstring probe =
      folder + L"ordwell-write-test-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  // CREATE_NEW never opens or truncates an existing file; FILE_FLAG_DELETE_ON_CLOSE removes the
  // probe at CloseHandle.
  HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

std::string appdata_folder() {
  wchar_t buffer[MAX_PATH];
  // Zero means unset, and a value too long for the buffer returns a size of MAX_PATH or more; both
  // fall through to the shell's folder.
  const DWORD length = GetEnvironmentVariableW(L"APPDATA", buffer, MAX_PATH);
  if (length > 0 && length < MAX_PATH) return to_utf8(std::wstring_view(buffer, length));
  if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) {
    return to_utf8(std::wstring_view(buffer));
  }
  return std::string();
}

std::wstring folder_of(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace

std::string options_path(const std::string& program_path) {
  OptionsPlaces places;
  places.beside = options_path_for(program_path);
  const std::wstring beside = to_utf16(places.beside);
  places.beside_exists = GetFileAttributesW(beside.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (!places.beside_exists) {
    const std::wstring folder = folder_of(beside);
    // A bare file name lives in the current directory, so that is the folder probed.
    places.folder_writable = folder_takes_files(folder.empty() ? L".\\" : folder);
    if (!places.folder_writable) places.appdata = appdata_folder();
  }
  return choose_options_path(places);
}

bool make_options_folder(const std::string& options_path) {
  const std::wstring folder = folder_of(to_utf16(options_path));
  if (folder.empty()) return true;
  // Only the last folder level is made; a folder that already exists counts as success.
  return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace ordwell
