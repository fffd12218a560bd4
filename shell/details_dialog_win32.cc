// The Details window: the lines that the last Generate did not keep as
// written, in a read-only pane whose text can be selected and copied.
#include <string>

#include "resources/dialog_ids.h"
#include "shell/dialogs_win32.h"
#include "shell/modal_dialog_win32.h"
#include "shell/utf8_win32.h"

namespace ordwell {
namespace {

INT_PTR CALLBACK details_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  const std::string* text = dialog_context<const std::string>(dialog, message, lparam);
  if (text == nullptr) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      // The list may be longer than an edit control takes by default.
      SendDlgItemMessageW(dialog, DLGID_DETAILS_TEXT, EM_SETLIMITTEXT, 0, 0);
      set_item_text(dialog, DLGID_DETAILS_TEXT, *text);
      SetClassLongPtrW(dialog, GCLP_HICON, 0);
      SetFocus(GetDlgItem(dialog, DLGID_DETAILS_CLOSE));
      return FALSE;
    case WM_COMMAND:
      if (wparam == DLGID_DETAILS_CLOSE || wparam == IDCANCEL) {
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

void run_details_dialog(AppState& app, HWND owner, const std::string& text) {
  run_modal_dialog(app.instance, DLGID_DETAILS, owner, details_proc,
                   const_cast<std::string*>(&text));
}

}  // namespace ordwell
