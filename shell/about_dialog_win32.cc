// The About dialog: the program's help text in a read-only pane.
#include "resources/dialog_ids.h"
#include "shell/about_text.h"
#include "shell/centre_rect.h"
#include "shell/dialogs_win32.h"
#include "shell/modal_dialog_win32.h"
#include "shell/utf8_win32.h"

namespace ordwell {

namespace {

void centre_over_owner(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (owner == nullptr) return;
  RECT owner_rect, own;
  GetWindowRect(owner, &owner_rect);
  GetWindowRect(dialog, &own);
  MONITORINFO monitor;
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const ScreenPoint corner =
      centred_over({owner_rect.left, owner_rect.top, owner_rect.right, owner_rect.bottom},
                   own.right - own.left, own.bottom - own.top,
                   {work.left, work.top, work.right, work.bottom});
  SetWindowPos(dialog, nullptr, static_cast<int>(corner.x), static_cast<int>(corner.y), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK about_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      char text[kAboutTextSize];
      build_about_text(text, sizeof text);
      set_item_text(dialog, DLGID_ABOUT_TEXT, text);
      // Shared dialog class: clearing its icon keeps this dialog icon-free;
      // the main window holds its own icon through WM_SETICON.
      SetClassLongPtrW(dialog, GCLP_HICON, 0);
      centre_over_owner(dialog);
      // The pane comes first in the Tab order, but the focus starts on
      // Close: a focused pane would show its whole text selected.
      SetFocus(GetDlgItem(dialog, DLGID_ABOUT_CLOSE));
      return FALSE;
    }
    case WM_COMMAND:
      // Whole command word only: Close, or Escape's IDCANCEL.
      if (wparam == DLGID_ABOUT_CLOSE || wparam == IDCANCEL) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      return FALSE;
    case WM_SYSCOMMAND:
      if (wparam == SC_CLOSE) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void run_about_dialog(AppState& app, HWND owner) {
  run_modal_dialog(app.instance, DLGID_ABOUT, owner, about_proc, nullptr);
}

}  // namespace ordwell
