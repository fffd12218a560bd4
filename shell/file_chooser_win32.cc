#include "shell/file_chooser_win32.h"

#include <commdlg.h>

#include <vector>

#include "shell/chooser_start.h"
#include "shell/utf8_win32.h"

namespace ordwell {
namespace {

// Consecutive zero-terminated texts, ended by an empty one.
constexpr wchar_t kFilters[] =
    L"Config Files (*.cfg)\0*.cfg\0"
    L"Text Files (*.txt)\0*.txt\0"
    L"All Files (*.*)\0*.*\0";

constexpr DWORD kOpenFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
constexpr DWORD kSaveFlags =
    OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
static_assert(kOpenFlags == 0x81004, "Open chooser flags");
static_assert(kSaveFlags == 0x80806, "Save chooser flags");

// Room for the longest path the wide file calls take, so that a chosen
// path in a deep folder comes back whole.
constexpr std::size_t kChosenPathUnits = 32768;

}  // namespace

bool choose_file(HWND owner, bool for_save, std::string& path) {
  const ChooserStart start = chooser_start_for(path.empty() ? path : full_path_utf8(path));
  const std::wstring folder = to_utf16(start.folder);
  const std::wstring name = to_utf16(start.name);
  // The chosen path comes back in this buffer; a name too long for it is
  // left out rather than cut.
  std::vector<wchar_t> file(kChosenPathUnits, L'\0');
  if (name.size() < file.size()) name.copy(file.data(), name.size());

  OPENFILENAMEW record;
  ZeroMemory(&record, sizeof record);
  record.lStructSize = sizeof record;
  record.hwndOwner = owner;
  record.lpstrFilter = kFilters;
  record.nFilterIndex = 0;
  record.lpstrFile = file.data();
  record.nMaxFile = static_cast<DWORD>(file.size());
  record.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  record.lpstrDefExt = L"cfg";
  record.Flags = for_save ? kSaveFlags : kOpenFlags;
  const BOOL chosen = for_save ? GetSaveFileNameW(&record) : GetOpenFileNameW(&record);
  if (!chosen) return false;  // cancelled (or failed): the field keeps its text
  path = to_utf8(file.data());
  return true;
}

}  // namespace ordwell
