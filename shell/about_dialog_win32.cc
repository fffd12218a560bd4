// The About dialog: placeholder until the dialog procedure lands.
#include "shell/dialogs_win32.h"

#include "resources/dialog_ids.h"

namespace ordwell {

namespace {
INT_PTR CALLBACK about_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if ((message == WM_COMMAND && wparam == DLGID_ABOUT_CLOSE) ||
      (message == WM_SYSCOMMAND && wparam == SC_CLOSE)) {
    EndDialog(dialog, 1);
    return TRUE;
  }
  return FALSE;
}
}  // namespace

void run_about_dialog(HWND owner) {
  DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(DLGID_ABOUT),
                  owner, about_proc, 0);
}

}  // namespace ordwell
