#include "shell/file_chooser_win32.h"

#include <commdlg.h>

#include <cstddef>

#include "common/limits.h"

namespace ordwell {
namespace {
char g_chooser_file[kPathSize];

// Consecutive zero-terminated texts, ended by an empty one.
constexpr char kFilters[] =
    "Config Files (*.cfg)\0*.cfg\0"
    "Text Files (*.txt)\0*.txt\0"
    "All Files (*.*)\0*.*\0";

constexpr DWORD kOpenFlags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
constexpr DWORD kSaveFlags =
    OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
static_assert(kOpenFlags == 0x81004, "Open chooser flags");
static_assert(kSaveFlags == 0x80806, "Save chooser flags");

// The record is passed without its later extension fields (pvReserved,
// dwReserved, FlagsEx): OPENFILENAME_SIZE_VERSION_400A, 76 bytes on 32-bit
// Windows.
#if !defined(_WIN64)
static_assert(offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR) == 76,
              "OPENFILENAME without extensions");
#endif
}  // namespace

void browse_for_file(HWND owner, bool for_save) {
  g_chooser_file[0] = '\0';
  OPENFILENAMEA record;
  ZeroMemory(&record, sizeof record);
  record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  record.hwndOwner = owner;
  record.lpstrFilter = kFilters;
  record.nFilterIndex = 0;
  record.lpstrFile = g_chooser_file;
  record.nMaxFile = kPathSize;
  record.lpstrDefExt = "cfg";
  record.Flags = for_save ? kSaveFlags : kOpenFlags;
  // The answer does not matter: a cancelled chooser leaves the buffer empty.
  if (for_save) {
    GetSaveFileNameA(&record);
  } else {
    GetOpenFileNameA(&record);
  }
}

const char* chooser_file_name() { return g_chooser_file; }

}  // namespace ordwell
