#include "shell/log_pane_win32.h"

#include <windows.h>

#include "resources/main_window_ids.h"
#include "shell/app_win32.h"
#include "shell/log_text.h"

namespace ordwell {
namespace {
// One pane text at a time; static because the window's thread is the only
// caller and the stack of a dialog procedure should stay small.
char g_pane_text[kLogCapacity];
// Far past any line count, so the pane stops at the end of its text.
constexpr int kScrollToEnd = 999999;
}  // namespace

void LogPane::append(const char* text) {
  HWND window = app_main_window();
  if (window == nullptr) return;
  UINT length = GetDlgItemTextA(window, DLGID_MAIN_LOG, g_pane_text, kLogCapacity);
  append_to_log_text(g_pane_text, length, text);
  SetDlgItemTextA(window, DLGID_MAIN_LOG, g_pane_text);
  SendDlgItemMessageA(window, DLGID_MAIN_LOG, EM_LINESCROLL, 0, kScrollToEnd);
}

}  // namespace ordwell
