// The Options dialog: placeholder until the dialog procedure lands.
#include "shell/dialogs_win32.h"

#include "resources/dialog_ids.h"

namespace ordwell {

namespace {
INT_PTR CALLBACK options_proc(HWND dialog, UINT message, WPARAM wparam,
                              LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if ((message == WM_COMMAND && wparam == DLGID_OPT_CANCEL) ||
      (message == WM_SYSCOMMAND && wparam == SC_CLOSE)) {
    EndDialog(dialog, 1);
    return TRUE;
  }
  return FALSE;
}
}  // namespace

void run_options_dialog(HWND owner) {
  DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(DLGID_OPTIONS),
                  owner, options_proc, 0);
}

}  // namespace ordwell
