/*
 * Reports a save failure as a warning box over the owner window.
 */
#include "shell/save_error_box_win32.h"

#include "shell/utf8_win32.h"

namespace ordwell {

void SaveErrorBox::report(const char* text) {
  message_box(owner_, text, "Error", MB_OK | MB_ICONWARNING);
}

}  // namespace ordwell
