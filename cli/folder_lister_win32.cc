#include <windows.h>

#include "cli/wildcard_expansion.h"
#include "platform/utf16_win32.h"

namespace ordwell {
namespace {

// Every name of the folder: the matching is done on the long names by
// file_name_matches, not by FindFirstFile, whose patterns also match the short
// 8.3 names ("*.cfg" would find "old.cfg1").
class WindowsFolderLister : public FolderLister {
 public:
  bool list(const std::string& folder, std::vector<std::string>& names) const override {
    WIN32_FIND_DATAW found;
    const std::wstring pattern = to_utf16(folder + "*");
    HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return false;
    do {
      names.push_back(to_utf8(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
  }
};

}  // namespace

const FolderLister& system_folder_lister() {
  static const WindowsFolderLister lister;
  return lister;
}

}  // namespace ordwell
