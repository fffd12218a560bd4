// Every modal dialog of the program opens through here, so that each one
// gets its context the same way: handed to WM_INITDIALOG and kept in the
// dialog's user data for the messages after it.
#pragma once

#include <windows.h>

namespace ordwell {

// Runs the dialog of template_id from instance modally over owner (nullptr
// for none) and returns its result.
INT_PTR run_modal_dialog(HINSTANCE instance, int template_id, HWND owner, DLGPROC procedure,
                         void* context);

// The context that run_modal_dialog handed to this dialog; nullptr for the
// few messages that come before WM_INITDIALOG.
template <typename Context>
Context* dialog_context(HWND dialog, UINT message, LPARAM lparam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lparam);
  return reinterpret_cast<Context*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

}  // namespace ordwell
