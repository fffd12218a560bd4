#include "shell/modal_dialog_win32.h"

namespace ordwell {

INT_PTR run_modal_dialog(HINSTANCE instance, int template_id, HWND owner, DLGPROC procedure,
                         void* context) {
  // The wide variant makes every dialog a Unicode window, so its controls
  // hold any text.
  return DialogBoxParamW(instance, MAKEINTRESOURCEW(template_id), owner, procedure,
                         reinterpret_cast<LPARAM>(context));
}

}  // namespace ordwell
