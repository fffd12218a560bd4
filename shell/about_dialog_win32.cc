// The About dialog: the program's help text in a read-only pane.
#include "resources/dialog_ids.h"
#include "shell/about_text.h"
#include "shell/app_win32.h"
#include "shell/dialogs_win32.h"

namespace ordwell {

namespace {

INT_PTR CALLBACK about_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      char text[kAboutTextSize];
      build_about_text(text, sizeof text);
      SetDlgItemTextA(dialog, DLGID_ABOUT_TEXT, text);
      // Shared dialog class: clearing its icon keeps this dialog icon-free;
      // the main window holds its own icon through WM_SETICON.
      SetClassLongPtrA(app_main_window(), GCLP_HICON, 0);
      return TRUE;  // focus to the first tab stop, Close
    }
    case WM_COMMAND:
      // Whole command word only; Escape's IDCANCEL does not close.
      if (wparam == DLGID_ABOUT_CLOSE) {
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

void run_about_dialog(HWND owner) {
  DialogBoxParamA(app_instance(), MAKEINTRESOURCEA(DLGID_ABOUT), owner,
                  about_proc, 0);
}

}  // namespace ordwell
